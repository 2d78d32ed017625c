/*
 * Reads the arguments once from left to right into Options, and throws at the first that it cannot
 * use. A repeated --window replaces the earlier size, and --help does not end the reading, so a
 * bad argument after it still throws.
 */
#include "hosts/desktop/Options.h"

#include <charconv>

#include "runtime/object/Error.h"
#include "runtime/object/Texts.h"

namespace tw {
namespace {

constexpr int LONGEST_SIDE = 8192;

std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const char* const end = text.data() + text.size();
    // The end check refuses trailing text, as in "720p". Empty or overflowing text leaves side at
    // 0, which the range refuses.
    if (std::from_chars(text.data(), end, side).ptr != end || side < 1 || side > LONGEST_SIDE) return {};
    return side;
}

WindowSize parseSize(const std::string& text) {
    const auto sides = split(text, "x");
    const auto width = parseSide(sides.front());
    const auto height = parseSide(sides.back());
    // The count matters: "1280" alone would give the same side twice, and "1x2x3" would pass as 1
    // by 3.
    if (sides.size() == 2 && width && height) return {*width, *height};
    throw Error("\"" + text + "\" is no window size: give two sides from 1 to " + std::to_string(LONGEST_SIDE) +
                ", as in 1280x720");
}

}  // namespace

Options Options::parse(std::span<const char* const> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string argument = arguments[i];
        if (argument == "--help") {
            options.help = true;
        } else if (argument != "--window") {
            throw Error("Unknown option \"" + argument + "\"");
        } else if (++i < arguments.size()) {
            // The index already stands on the size, so the loop does not take it for an option.
            options.window = parseSize(arguments[i]);
        } else {
            throw Error("--window needs a size");
        }
    }
    return options;
}

std::string Options::usage(const std::string& command) {
    return "Usage: " + command +
           " [--window WxH]\n"
           "  --window WxH  run in a window of that fixed size, such as 1280x720, instead of on the full screen\n"
           "  --help        show this text\n";
}

}  // namespace tw
