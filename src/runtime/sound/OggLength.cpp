/*
 * Finds the length of a stream by walking its pages and dividing the last known sample position by
 * the sample rate. `takePage` cuts one whole page off the front of the view at a time, so the walk
 * ends when nothing is left. A page that is cut short or lacks its opening mark makes the whole
 * result none.
 */
#include "runtime/sound/OggLength.h"

#include <cstdint>

namespace tw {
namespace {

constexpr std::size_t PAGE_POSITION_AT = 6;
constexpr std::size_t PAGE_SEGMENT_COUNT_AT = 26;
constexpr std::size_t PAGE_HEADER_SIZE = 27;
constexpr std::size_t SAMPLE_RATE_AT = 12;
constexpr std::size_t IDENTIFICATION_SIZE = 30;

struct Page {
    /// The samples up to the end of this page; negative when no packet ends on it.
    std::int64_t position;
    std::string_view body;
};

std::uint64_t littleEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    // Goes from the last byte to the first: 0x44 0xAC 0 0 gives 0xAC44, or 44100.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        value = value << 8 | static_cast<std::uint8_t>(*byte);
    return value;
}

std::optional<Page> takePage(std::string_view& ogg) {
    if (ogg.size() < PAGE_HEADER_SIZE || !ogg.starts_with("OggS")) return {};
    const std::size_t segments = static_cast<std::uint8_t>(ogg[PAGE_SEGMENT_COUNT_AT]);
    std::size_t bodySize = 0;
    // The body is as long as its segments together: sizes 255, 255 and 10 make 520. If the table
    // itself is cut short, the size check below fails.
    for (const char size : ogg.substr(PAGE_HEADER_SIZE, segments)) bodySize += static_cast<std::uint8_t>(size);

    const std::size_t bodyAt = PAGE_HEADER_SIZE + segments;
    if (ogg.size() < bodyAt + bodySize) return {};
    const Page page{static_cast<std::int64_t>(littleEndian(ogg.substr(PAGE_POSITION_AT, 8))),
                    ogg.substr(bodyAt, bodySize)};
    ogg.remove_prefix(bodyAt + bodySize);
    return page;
}

}  // namespace

std::optional<double> oggLength(std::string_view ogg) {
    const auto first = takePage(ogg);
    if (!first || first->body.size() < IDENTIFICATION_SIZE || !first->body.starts_with("\1vorbis")) return {};
    const std::uint64_t sampleRate = littleEndian(first->body.substr(SAMPLE_RATE_AT, 4));
    if (sampleRate == 0) return {};

    std::int64_t samples = 0;
    while (!ogg.empty()) {
        const auto page = takePage(ogg);
        if (!page) return {};
        // A negative position keeps the one from an earlier page.
        if (page->position >= 0) samples = page->position;
    }
    // 441000 samples at a rate of 44100 give 10000 milliseconds.
    return 1000.0 * static_cast<double>(samples) / static_cast<double>(sampleRate);
}

}  // namespace tw
