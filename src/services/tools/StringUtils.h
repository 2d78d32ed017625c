#pragma once

#include <optional>
#include <string_view>

namespace tw {

/// Tools for texts that may be absent.
class StringUtils {
public:
    /// True for none and for the empty text.
    [[nodiscard]] static constexpr bool isEmpty(std::optional<std::string_view> text) { return !text || text->empty(); }
};

}  // namespace tw
