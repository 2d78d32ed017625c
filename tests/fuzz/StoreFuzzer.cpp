// The input is both the file of the user's own fingerings and that of the changed ones. A whole edition starts over
// them, and shows, edits and saves what they hold.

#include "Fuzzing.h"
#include "chords/UserChangedChords.h"
#include "chords/UserChords.h"
#include "services/xpath/XPath.h"
#include "tools/tour/Player.h"

namespace tw {
namespace {

constexpr auto OWN = chords::UserChords::USER_MAJOR_CHORDS;
constexpr auto CHANGED = chords::UserChangedChords::USER_CHANGED_CHORDS;

std::size_t countFingerings(std::string_view store) {
    return store.empty() ? 0 : XPath::list(parseXml(store), "Type/Fingering").size();
}

void lookAndEdit(tools::Player& player) {
    (void)player.host.screen().pixel(0, 0);
    player.tap("next");
    player.tap("edit");
    player.tapCell(1, 1);
    player.tap("save");
    (void)player.host.screen().pixel(0, 0);
}

}  // namespace

void fuzz(std::string_view input) {
    tools::Player player(480, 270);
    auto& host = player.host;
    const auto file = [&](std::string_view name) -> std::string& {
        return host.files().contents[host.storagePath(name)];
    };
    file(OWN) = file(CHANGED) = input;
    std::size_t stored = 0;
    const bool wellFormed = accepts([&] { stored = countFingerings(input); });

    player.start();
    require(host.takeErrors().empty() == wellFormed, "the user is told of a damaged file, and of nothing else");
    lookAndEdit(player);
    if (stored > 0) {
        player.choose("tone", "YOUR");
        lookAndEdit(player);
    }

    require(host.takeErrors().empty(), "whatever was loaded can be shown, edited and saved");
    for (const auto name : {OWN, CHANGED}) {
        require(countFingerings(file(name)) >= stored, "no fingering is lost");
        require(wellFormed || file(std::string(name) + ".damaged") == input, "a damaged file's bytes are kept");
    }
}

}  // namespace tw
