#include "services/xml/Path.h"

#include <algorithm>

#include "runtime/object/Texts.h"

namespace tw {

Path::Path(std::string_view text, std::string_view separator)
    : _text(text), _segments(text.empty() ? Segments() : split(text, separator)) {}

Path::Path(Segments segments, std::string_view separator)
    : _text(join(segments, separator)), _segments(std::move(segments)) {}

std::optional<std::string> Path::getAt(int index) const {
    if (index < 0 || index >= size()) return std::nullopt;
    return _segments[static_cast<std::size_t>(index)];
}

Path Path::slice(int start, int end) const {
    const auto place = [this](int index) {
        return _segments.begin() + std::clamp(index < 0 ? index + size() : index, 0, size());
    };
    return Segments(place(start), std::max(place(start), place(end)));
}

}  // namespace tw
