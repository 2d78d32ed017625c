/*
 * Connects libFuzzer to the fuzz() function of whichever fuzzer is linked in, and offers helpers
 * for checking claims and splitting input. The custom mutator prepares inputs, which then reach
 * fuzz() through the entry point.
 */
#include "Fuzzing.h"

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

namespace tw {

// Aborting makes libFuzzer report the current input as a crash.
void require(bool holds, std::string_view claim) {
    if (holds) return;
    std::cerr << "It is not true that " << claim << '\n';
    std::abort();
}

// Cuts at the first separator only: "a|b|c" gives "a" and "b|c". Both parts point into the input
// and must not outlive it.
std::pair<std::string_view, std::string_view> cutAt(std::string_view input, std::string_view separator) {
    const auto position = input.find(separator);
    if (position == input.npos) return {input, {}};
    return {input.substr(0, position), input.substr(position + separator.size())};
}

}  // namespace tw

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tw::fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t capacity);

/// One time in four, swaps a whole number for an extreme one, which changes of single bytes hardly ever arrive at.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t capacity,
                                               unsigned seed) {
    constexpr std::string_view DIGITS = "0123456789";
    constexpr std::string_view EXTREMES[] = {"0",    "-1",    "0.001",  "40000",  "2147483647", "-2147483648",
                                             "1e18", "1e308", "-1e308", "1e-300", "Infinity",   "NaN"};
    std::minstd_rand random(seed);
    std::string text(data, data + size);
    // Adding one avoids a division by zero on empty input. A start inside a number replaces only
    // its remaining digits.
    const auto begin = text.find_first_of(DIGITS, random() % (size + 1));
    if (begin == text.npos || random() % 4 != 0) return LLVMFuzzerMutate(data, size, capacity);

    text.replace(begin, text.find_first_not_of(DIGITS, begin) - begin, EXTREMES[random() % std::size(EXTREMES)]);
    // A result longer than the capacity is cut off, and the count returned is the new size.
    return text.copy(reinterpret_cast<char*>(data), capacity);
}
