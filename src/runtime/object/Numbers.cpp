/*
 * Converts between texts, reals and 32-bit integers by fixed rules, whatever the locale. Parsing
 * trims the text, takes off a prefix or sign, and leaves the rest to std::from_chars, which must
 * use it up. The integer conversions meet in toUint32, so wrapping is defined in one place.
 */
#include "runtime/object/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "runtime/object/Texts.h"

namespace tw {
namespace {

constexpr double ENDLESS = std::numeric_limits<double>::infinity();

double parseHexadecimal(std::string_view digits) {
    double value = 0;
    for (const char& c : digits) {
        int digit = 0;
        if (std::from_chars(&c, &c + 1, digit, 16).ec != std::errc()) return NOT_A_NUMBER;
        value = value * 16 + digit;
    }
    return digits.empty() ? NOT_A_NUMBER : value;
}

/// Tells which way a numeral that no real can hold is out of range.
bool isTooLarge(std::string_view numeral) {
    // Compares the place of the first nonzero digit with the point and adds the exponent. For
    // "1e400" that is 1 - 0 + 400, so too large; for "0.001e-400" it is 1 - 4 - 400, so too small.
    const auto mark = numeral.find_first_of("eE");
    const auto digits = numeral.substr(0, mark);
    const double exponent = mark == std::string_view::npos ? 0 : parseNumber(numeral.substr(mark + 1));
    const auto point = static_cast<double>(std::min(digits.find('.'), digits.size()));
    return point - static_cast<double>(digits.find_first_of("123456789")) + exponent > 0;
}

double parseUnsigned(std::string_view text) {
    if (text == "Infinity") return ENDLESS;
    // Keeps out what from_chars would accept by itself: a second minus, "inf" and "nan".
    if (text.empty() || !(isDigit(text[0]) || text[0] == '.')) return NOT_A_NUMBER;
    double value = NOT_A_NUMBER;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (end != text.data() + text.size()) return NOT_A_NUMBER;
    if (error == std::errc::result_out_of_range) return isTooLarge(text) ? ENDLESS : 0;
    return value;
}

}  // namespace

double parseNumber(std::string_view text) {
    text = trim(text);
    if (text.empty()) return 0;
    if (text.starts_with("0x") || text.starts_with("0X")) return parseHexadecimal(text.substr(2));
    // Hexadecimal is tested before the sign, so "-0x10" is not a number.
    if (text[0] == '-') return -parseUnsigned(text.substr(1));
    return parseUnsigned(text.substr(text[0] == '+' ? 1 : 0));
}

std::string formatNumber(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Covers negative zero, which to_chars would write as "-0".
    if (value == 0) return "0";
    const bool plain = std::abs(value) >= 1e-6 && std::abs(value) < 1e21;
    const auto form = plain ? std::chars_format::fixed : std::chars_format::scientific;
    char buffer[48];
    const std::string text(buffer, std::to_chars(buffer, std::end(buffer), value, form).ptr);
    // to_chars writes at least two exponent digits: "1e-07" becomes "1e-7".
    return plain ? text : replaceFirst(text, "e-0", "e-");
}

std::uint32_t toUint32(double value) {
    if (!std::isfinite(value)) return 0;
    constexpr double RANGE = 4294967296.0;
    // Brings the value within the range of int64, beyond which the cast below is undefined. The
    // second cast wraps negatives: -1 gives 4294967295.
    if (std::abs(value) >= RANGE) value = std::fmod(value, RANGE);
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(value));
}

std::int32_t toInt32(double value) {
    return static_cast<std::int32_t>(toUint32(value));
}

std::int32_t clampToInt32(double value) {
    using Limits = std::numeric_limits<std::int32_t>;
    // Clamping first prevents wrapping: 3e9 gives 2147483647, not -1294967296.
    return toInt32(std::clamp(value, double{Limits::min()}, double{Limits::max()}));
}

double roundHalfUp(double value) {
    // Adding a half first would round 0.49999999999999994 up.
    const double below = std::floor(value);
    return value - below >= 0.5 ? below + 1 : below;
}

}  // namespace tw
