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
};

}  // namespace tw
