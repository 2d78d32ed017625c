#pragma once

#include <optional>
#include <string_view>

namespace tw {

/// Tools for texts.
class StringUtils {
public:
    /// True for none and for the empty text.
    [[nodiscard]] static constexpr bool isEmpty(std::optional<std::string_view> text) { return !text || text->empty(); }

    /// None for any text but exactly "true" and "false".
    [[nodiscard]] static constexpr std::optional<bool> parseBoolean(std::string_view text) {
        return text == "true" || text == "false" ? std::optional(text == "true") : std::nullopt;
    }

    /// The path inside a reference such as "{elements.title}", whatever its last character is; none for a text that
    /// does not begin with a brace.
    [[nodiscard]] static constexpr std::optional<std::string_view> referencePath(std::string_view text) {
        if (!text.starts_with('{')) return std::nullopt;
        return text.size() < 2 ? std::string_view() : text.substr(1, text.size() - 2);
    }
};

}  // namespace tw
