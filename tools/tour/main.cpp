// Drives an edition off screen through a short tour, and leaves a picture of each stop.

#include <filesystem>
#include <iostream>

#include "runtime/object/Numbers.h"
#include "runtime/object/Texts.h"
#include "tools/tour/Player.h"

namespace tw::tools {
namespace {

// Takes the pictures in a fixed order in which each stop builds on the state left by the previous
// one, so moving a step changes the later pictures.
void tour(Player& player, app::EditionId edition, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const auto photograph = [&](const std::string& stop) {
        const auto file = folder / (std::string(nameOf(edition)) + "-" + stop + ".png");
        player.host.screen().savePng(file);
        std::cout << file.string() << '\n';
    };

    player.launch(edition);
    photograph("splash");
    // Launches afresh, this time waiting for the splash to go; the first launch stepped no frames,
    // so its picture could catch the splash.
    player.start(edition);
    photograph("start");

    player.tap("sound");
    player.tap("tone");
    photograph("tones");
    // Picks from the dialog opened by the "tone" tap; the two steps are separate so that the open
    // dialog can be photographed.
    player.choose("F#");
    player.tap("type");
    photograph("types");
    player.choose("m7");
    photograph("chord");
    player.tap("bass");
    photograph("basses");
    player.choose("F#");

    player.tap("add");
    player.tap("down", 4);
    player.tapMarker(1);
    player.tapCell(2, 2, 3);
    player.tapCell(1, 3, 2);
    player.tapMarker(4);
    player.tapMarker(5);
    player.typeName("Bright A");
    photograph("editor");
    player.tap("save");
    photograph("own");
}

int run(const std::vector<std::string>& arguments) {
    const auto edition = arguments.size() < 2 ? std::nullopt : enumNamed<app::EditionId>(arguments[0]);
    // Without an "x", front and back are the same part, so "800" would parse as 800 by 800; the
    // check for exactly two parts rejects it.
    const auto size = split(arguments.size() > 2 ? arguments[2] : "1280x720", "x");
    const int width = toInt32(parseNumber(size.front()));
    const int height = toInt32(parseNumber(size.back()));
    if (!edition || arguments.size() > 3 || size.size() != 2 || width <= 0 || height <= 0) {
        std::cerr << "Usage: tour varolin|quintabel FOLDER [WIDTHxHEIGHT]\n";
        return 2;
    }

    Player player(width, height);
    tour(player, *edition, arguments[1]);
    const auto errors = player.host.takeErrors();
    for (const auto& error : errors) std::cerr << error << '\n';
    // Errors collected by the host do not stop the tour, but they make the exit code 1.
    return errors.empty() ? 0 : 1;
}

}  // namespace
}  // namespace tw::tools

int main(int argc, char** argv) {
    try {
        return tw::tools::run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
