/*
 * Reads an expression from left to right by moving a position over a text that itself stays whole;
 * a failed match leaves the position as it was.
 */
#include "builder/ReferencePath.h"

#include "runtime/object/Error.h"
#include "runtime/object/Texts.h"

namespace tw {

bool ReferencePath::empty() const {
    return trimStart(path()).empty();
}

std::optional<std::string> ReferencePath::exec(Pattern pattern) {
    const auto length = pattern(path());
    if (!length) return std::nullopt;
    std::string match(path().substr(0, *length));
    _position += *length;
    return match;
}

std::string ReferencePath::next(Pattern pattern, std::string_view expected) {
    if (auto match = exec(pattern)) return *match;
    throw Error("Reference error: " + std::string(expected) + " expected at " + toString());
}

bool ReferencePath::skip(std::string_view text) {
    if (!path().starts_with(text)) return false;
    _position += text.size();
    return true;
}

void ReferencePath::skipSpace() {
    // What is left after trimming is a suffix, so 10 characters with 4 left give position 6.
    _position = _text.size() - trimStart(path()).size();
}

}  // namespace tw
