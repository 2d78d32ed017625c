#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tw {

/// The rest of a reference expression that has not been read yet.
class ReferencePath {
public:
    /// Gives the length of its match at the start of a text; none when it does not match.
    using Pattern = std::optional<std::size_t> (*)(std::string_view text);

    explicit ReferencePath(std::string text) : _text(std::move(text)) {}

    [[nodiscard]] std::string_view path() const { return std::string_view(_text).substr(_position); }
    [[nodiscard]] std::string toString() const { return std::string(path()); }
    /// True when only white space is left.
    [[nodiscard]] bool empty() const;

    [[nodiscard]] bool test(Pattern pattern) const { return pattern(path()).has_value(); }
    /// Consumes a match and returns it; none when there is no match.
    std::optional<std::string> exec(Pattern pattern);
    /// Consumes a match and returns it; fails, naming what was expected, when there is none.
    std::string next(Pattern pattern, std::string_view expected);
    /// Consumes exactly this text, if it comes next.
    bool skip(std::string_view text);
    void skipSpace();

private:
    std::string _text;
    std::size_t _position = 0;
};

}  // namespace tw
