// The input is both the file of the user's own fingerings and that of the changed ones. One edition serves every
// input, since starting one takes far longer than an input, and so does building a chord list, which reads a whole
// chord document. The chord book of the screen's kind reads the user's own file again for each input, as the screen
// does when the tone dialog opens, and the screen's fretboard draws, edits and saves what it holds. The screen reads
// the changed file only when it builds a chord list; so a store of changes and a chord list of their own, made once,
// read each input instead, and merge it into a small tone: C# over C, whose fingerings are numbered from 1945.

#include <algorithm>
#include <memory>
#include <optional>

#include "Fuzzing.h"
#include "app/screen/ChordBook.h"
#include "app/screen/Draft.h"
#include "app/screen/Fretboard.h"
#include "app/screen/Strings.h"
#include "chords/ChordsList.h"
#include "chords/UserChangedChords.h"
#include "chords/UserChords.h"
#include "services/resources/ClassLibrary.h"
#include "services/xpath/XPath.h"
#include "tools/tour/Player.h"

namespace tw {
namespace {

using chords::Fingering;

constexpr auto OWN = chords::UserChords::USER_MAJOR_CHORDS;
constexpr auto CHANGED = chords::UserChangedChords::USER_CHANGED_CHORDS;
constexpr int SMALL_TONE = 1;

/// The records of a store's types, with whatever they hold.
XmlList recordsIn(std::string_view store) {
    return store.empty() ? XmlList{} : XPath::list(parseXml(store), "Type/Fingering");
}

std::size_t elementsNamedFingering(const XmlList& nodes) {
    return static_cast<std::size_t>(
        std::ranges::count_if(nodes, [](const Xml& node) { return node->isElement() && node->name() == "Fingering"; }));
}

/// Whether a well-formed store holds a Fingering element that is neither a record nor inside one.
bool hasStrays(std::string_view store) {
    if (store.empty()) return false;
    const Xml root = parseXml(store);
    std::size_t inRecords = 0;
    for (const Xml& record : recordsIn(store)) inRecords += 1 + elementsNamedFingering(record->descendants());
    return elementsNamedFingering(root->descendants()) + elementsNamedFingering({root}) > inRecords;
}

/// The edition, and the parts of its screen that each input goes through, made once.
struct Bench {
    Bench() {
        player.start();
        book.open(chords::Spelling::Sharp);
        library = make<chords::ChordsList>(changed, ClassLibrary::getXML("notes"), chords::Spelling::Sharp);
        library->changeBass(SMALL_TONE, chords::Spelling::Sharp, "C");
        fretboard.emplace(*player.screen().background());
    }

    tools::Player player{480, 270};
    app::ChordBook book;
    Ref<chords::UserChangedChords> changed = make<chords::UserChangedChords>();
    Ref<chords::ChordsList> library;
    std::optional<app::Fretboard> fretboard;
    app::Strings strings;
};

Bench& bench() {
    static const auto started = std::make_unique<Bench>();
    return *started;
}

/// Draws a fingering, and names the sounds of its strings, as the screen shows it.
void show(Bench& bench, const Fingering& fingering) {
    bench.fretboard->showCurrentFrets(fingering.firstFret());
    bench.fretboard->showStrings(fingering, chords::Spelling::Sharp);
    bench.strings.press(fingering, *bench.book.library());
    (void)bench.player.host.screen().pixel(0, 0);
}

/// Shows each of the user's own fingerings, and edits and saves the first.
void showEditAndSaveOwn(Bench& bench) {
    const auto fingerings = bench.book.userTone()->typeAt(0)->fingerings();
    for (const auto& fingering : fingerings) show(bench, *fingering);
    if (fingerings.empty()) return;

    app::Draft draft(*fingerings.front());
    draft.cycleFinger(1, 1);
    show(bench, draft.fingering());
    (void)bench.book.saveOwn(draft.fingering(), fingerings.front()->chordName(), fingerings.front()->index());
}

/// Calls on each fingering of the small tone that the changed store holds a record for.
template <class Step>
void forEachChanged(Bench& bench, const Step& step) {
    for (const auto& type : bench.library->toneAt(SMALL_TONE)->types()) {
        for (const auto& fingering : type->fingerings()) {
            if (bench.changed->isChordChanged(fingering->id())) step(*fingering);
        }
    }
}

/// The changed fingerings, merged into the small tone as the screen merges them, shown, and one edited and saved.
void showEditAndSaveChanges(Bench& bench) {
    bench.library->checkUserChanges(*bench.library->toneAt(SMALL_TONE));
    forEachChanged(bench, [&](const Fingering& fingering) { show(bench, fingering); });
    if (bench.changed->fingerings().empty()) return;

    app::Draft draft(*bench.changed->fingerings().front());
    draft.cycleFinger(1, 1);
    show(bench, draft.fingering());
    const auto record = draft.fingering().editableCopy();
    record->setUserChanged(true);
    bench.changed->changeFingering(record);
    bench.changed->saveAndReload();
}

}  // namespace

void fuzz(std::string_view input) {
    auto& current = bench();
    auto& player = current.player;
    auto& host = player.host;
    const auto file = [&](std::string_view name) -> std::string& {
        return host.files().contents[host.storagePath(name)];
    };

    host.files().contents = {{host.storagePath(OWN), std::string(input)},
                             {host.storagePath(CHANGED), std::string(input)}};
    std::size_t stored = 0;
    bool strays = false;
    const bool wellFormed = accepts([&] {
        stored = recordsIn(input).size();
        strays = hasStrays(input);
    });
    const bool damaged = !wellFormed || strays;

    current.book.reloadUserTone();
    require(host.takeErrors().empty() == !damaged, "the user is told of a damaged file, and of nothing else");
    showEditAndSaveOwn(current);
    require(host.takeErrors().empty(), "whatever was loaded can be shown, edited and saved");
    require(recordsIn(file(OWN)).size() >= stored, "no fingering is lost");
    require(!damaged || file(std::string(OWN) + ".damaged") == input, "a damaged file's bytes are kept");

    const bool loaded = accepts([&] { current.changed->initialize(); });
    require(loaded == !damaged, "a store refuses a damaged file, and nothing else");
    require(loaded || file(CHANGED) == input, "a refused file is left as it was");
    if (loaded) {
        showEditAndSaveChanges(current);
        require(recordsIn(file(CHANGED)).size() >= stored, "no changed fingering is lost");
    }
    // So that each input meets the same library.
    forEachChanged(current, [](Fingering& fingering) { fingering.restoreData(); });
}

}  // namespace tw
