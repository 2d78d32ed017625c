#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>

namespace tw {

/// An enumeration that documents and scripts write as texts. It lists them, in its own order, in a function beside it:
///
///     enum class Align { Left, Right };
///     constexpr auto namesOf(Align) { return std::array{"left", "right"}; }
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E choice) {
    namesOf(choice);
};

template <NamedEnum E>
[[nodiscard]] constexpr std::string_view nameOf(E choice) {
    return namesOf(choice)[static_cast<std::size_t>(choice)];
}

template <NamedEnum E>
[[nodiscard]] constexpr std::optional<E> enumNamed(std::string_view name) {
    const auto names = namesOf(E{});
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (name == names[i]) return static_cast<E>(i);
    }
    return std::nullopt;
}

}  // namespace tw
