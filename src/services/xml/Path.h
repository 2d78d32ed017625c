#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

/// A path of segments. A text or a list of segments serves wherever one is asked for.
class Path {
public:
    using Segments = std::vector<std::string>;
    static constexpr std::string_view SEPARATOR = "/";

    /// The empty text has no segments. Each kind of text has a constructor of its own, so that one converts to a path
    /// wherever a path is asked for, and none is taken for a path to be joined again.
    Path(std::string_view text, std::string_view separator = SEPARATOR);
    Path(const std::string& text, std::string_view separator = SEPARATOR) : Path(std::string_view(text), separator) {}
    Path(const char* text, std::string_view separator = SEPARATOR) : Path(std::string_view(text), separator) {}
    Path(Segments segments, std::string_view separator = SEPARATOR);
    Path(const Path& other, std::string_view separator) : Path(other._segments, separator) {}

    [[nodiscard]] static Path cast(Path path) { return path; }

    [[nodiscard]] std::optional<std::string> getAt(int index) const;
    [[nodiscard]] std::optional<std::string> first() const { return getAt(0); }
    [[nodiscard]] std::optional<std::string> last() const { return getAt(size() - 1); }
    /// The segments from `start` up to, but without, `end`. A negative index counts from the end.
    [[nodiscard]] Path slice(int start, int end = std::numeric_limits<int>::max()) const;
    [[nodiscard]] int size() const { return static_cast<int>(_segments.size()); }

    [[nodiscard]] const std::string& toString() const { return _text; }
    [[nodiscard]] const Segments& toArray() const { return _segments; }

private:
    std::string _text;
    Segments _segments;
};

}  // namespace tw
