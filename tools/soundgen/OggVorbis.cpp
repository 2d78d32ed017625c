/*
 * Encodes samples to Ogg Vorbis in memory and then makes the bytes repeatable. encode lets
 * libsndfile write through callbacks that append to a string. replaceSerial walks that string page
 * by page, puts the caller's serial number into each header and renews the checksum covering it.
 * The walk relies on pages lying end to end, since the size of one gives the start of the next.
 */
#include "tools/soundgen/OggVorbis.h"

#include <sndfile.h>

#include <memory>
#include <span>
#include <stdexcept>

namespace tw::tools {
namespace {

constexpr double QUALITY = 0.6;

// The header of an Ogg page. One length byte for each segment follows it.
constexpr std::size_t SERIAL_AT = 14;
constexpr std::size_t CHECKSUM_AT = 22;
constexpr std::size_t SEGMENT_COUNT_AT = 26;
constexpr std::size_t HEADER_SIZE = 27;

/// Output to the end of a string, which is all that the encoder needs: it never goes back.
SF_VIRTUAL_IO appendingOutput() {
    SF_VIRTUAL_IO io{};
    io.get_filelen = [](void* bytes) -> sf_count_t { return std::ssize(*static_cast<std::string*>(bytes)); };
    io.tell = io.get_filelen;
    // Ignores the requested place and reports the end, because write can only append.
    io.seek = [](sf_count_t, int, void* bytes) -> sf_count_t { return std::ssize(*static_cast<std::string*>(bytes)); };
    io.write = [](const void* data, sf_count_t count, void* bytes) {
        static_cast<std::string*>(bytes)->append(static_cast<const char*>(data), static_cast<std::size_t>(count));
        return count;
    };
    return io;
}

[[noreturn]] void fail(SNDFILE* file) {
    throw std::runtime_error(std::string("cannot encode Ogg Vorbis: ") + sf_strerror(file));
}

std::string encode(const Signal& sound) {
    std::string bytes;
    SF_VIRTUAL_IO io = appendingOutput();
    SF_INFO format{.samplerate = SAMPLE_RATE, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    // Declared after bytes and io, so that on an exception the file is closed, which may still
    // write, while both exist.
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open_virtual(&io, SFM_WRITE, &format, &bytes), sf_close);
    if (!file) fail(nullptr);

    double quality = QUALITY;
    // Must come before the first samples are written, as the encoder is set up by then.
    sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    if (sf_write_float(file.get(), sound.data(), std::ssize(sound)) != std::ssize(sound)) fail(file.get());
    file.reset();  // writes the last pages
    return bytes;
}

// Segments of 255 and 10 bytes give 27 + 2 + 265 = 294. On a page cut off within its header or
// length bytes, at() throws.
std::size_t pageSize(const std::string& bytes, std::size_t start) {
    const std::size_t segments = static_cast<unsigned char>(bytes.at(start + SEGMENT_COUNT_AT));
    std::size_t size = HEADER_SIZE + segments;
    for (std::size_t i = 0; i < segments; ++i) size += static_cast<unsigned char>(bytes.at(start + HEADER_SIZE + i));
    return size;
}

std::uint32_t checksum(std::span<const char> page) {
    constexpr std::uint32_t POLYNOMIAL = 0x04C11DB7;
    std::uint32_t sum = 0;
    for (const char byte : page) {
        sum ^= std::uint32_t{static_cast<unsigned char>(byte)} << 24;
        // The bit shifted out, 0 or 1, multiplies the polynomial, so only a 1 mixes it in. From a
        // zero sum, the byte 1 reaches the top bit after seven shifts, and the eighth leaves
        // 0x04C11DB7.
        for (int bit = 0; bit < 8; ++bit) sum = (sum << 1) ^ (sum >> 31) * POLYNOMIAL;
    }
    return sum;
}

void putLittleEndian(std::span<char> page, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) page[at + i] = static_cast<char>(value >> (8 * i));
}

/// libsndfile draws the serial number from the clock and offers no way to choose it.
void replaceSerial(std::string& bytes, std::uint32_t serial) {
    for (std::size_t start = 0; start < bytes.size();) {
        const std::span<char> page = std::span(bytes).subspan(start, pageSize(bytes, start));
        putLittleEndian(page, SERIAL_AT, serial);
        // Ogg takes the checksum with its own field zeroed, and over the serial number, which must
        // therefore be in place already.
        putLittleEndian(page, CHECKSUM_AT, 0);
        putLittleEndian(page, CHECKSUM_AT, checksum(page));
        start += page.size();
    }
}

}  // namespace

std::string encodeOggVorbis(const Signal& sound, std::uint32_t serial) {
    std::string bytes = encode(sound);
    replaceSerial(bytes, serial);
    return bytes;
}

}  // namespace tw::tools
