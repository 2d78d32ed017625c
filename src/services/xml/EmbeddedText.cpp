#include "services/xml/EmbeddedText.h"

#include "runtime/object/Class.h"
#include "runtime/object/EmbeddedFiles.h"

namespace tw {
namespace {

constexpr char BACKSLASH = '\\';

std::string resolveWhiteSpace(const std::string& text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool escapes = text[i] == BACKSLASH && (i == 0 || text[i - 1] != BACKSLASH);
        if (escapes && (text[i + 1] == 'n' || text[i + 1] == 't')) {
            result += text[++i] == 'n' ? '\n' : '\t';
        } else {
            result += text[i];
        }
    }
    return result;
}

std::string dropBackslashes(const std::string& text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == BACKSLASH && i + 1 < text.size() && text[i + 1] != '\n' && text[i + 1] != '\r') ++i;
        result += text[i];
    }
    return result;
}

}  // namespace

std::string unescapeEmbeddedText(std::string text) {
    if (text.find(BACKSLASH) == std::string::npos) return text;
    return dropBackslashes(resolveWhiteSpace(text));
}

std::optional<std::string> embeddedTextOf(const Class& type) {
    const auto block = type.create().as<ByteBlock>();
    return block ? std::optional(unescapeEmbeddedText(block->toString())) : std::nullopt;
}

}  // namespace tw
