#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

/// The one place where texts become numbers, numbers become texts and reals become integers.
namespace tw {

inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

/// Reads a decimal numeral, a signed "Infinity" or "0x" hexadecimal, ignoring white space at both ends. The empty text
/// is 0; anything else is not a number.
[[nodiscard]] double parseNumber(std::string_view text);

/// The shortest decimal text that reads back as the same value, without a point when it is whole.
[[nodiscard]] std::string formatNumber(double value);

/// Truncates toward zero and wraps modulo 2^32; not-a-number and the infinities give 0.
[[nodiscard]] std::int32_t toInt32(double value);
[[nodiscard]] std::uint32_t toUint32(double value);
/// Truncates toward zero and holds a value beyond the range at the nearer end; not-a-number gives 0.
[[nodiscard]] std::int32_t clampToInt32(double value);

/// The nearest whole number, halves toward positive infinity: 2.5 gives 3 and -2.5 gives -2.
[[nodiscard]] double roundHalfUp(double value);

}  // namespace tw
