/*
 * Times a change of bass on tone E while changed fingerings wait to be merged, and gives the
 * result in Expat passes over that tone's own document. The resources are loaded and handed to the
 * class library first, because both the list and the document come out of it. The user's changes
 * are then saved before the timing starts.
 */
#include "benchmarks/support/Yardstick.h"
#include "chords/ChordClasses.h"
#include "chords/ChordHolders.h"
#include "chords/ChordsList.h"
#include "chords/UserChangedChords.h"
#include "hosts/offscreen/OffscreenHost.h"
#include "runtime/Runtime.h"
#include "services/resources/AbstractResourceManager.h"
#include "services/resources/ClassLibrary.h"

namespace tw::chords {
namespace {

constexpr int TONE_E = 4;

struct ChordResources : AbstractResourceManager {
    Value resources() const override { return Value::newList(newChordHolders()); }
};

/// At most 6 Expat passes, with the merge of the user's changes and the freeing of the tone that it replaces.
void loadLargestTone(benchmark::State& state) {
    OffscreenHost host;
    const Runtime runtime(host);
    registerChordClasses(runtime.classes());
    const auto resources = make<ChordResources>();
    resources->loadResources();
    ClassLibrary::setResources(resources);

    const auto changed = make<UserChangedChords>();
    changed->initialize();
    const auto list = make<ChordsList>(changed, ClassLibrary::getXML("notes"));
    list->setCurrentChord(TONE_E);
    // One fingering of every type is copied and stored as changed, so the merge has work
    // throughout the document and not in a single spot.
    for (const auto& type : list->toneAt(TONE_E)->types())
        changed->changeFingering(type->fingeringAt(0)->editableCopy());
    changed->saveAndReload();

    const std::string document = ClassLibrary::createObject("chord_E_E").toString();
    state.counters["bytes"] = static_cast<double>(document.size());
    measureInExpatPasses(state, document, [&] { list->changeBass(TONE_E, Spelling::Sharp); });
}
BENCHMARK(loadLargestTone)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw::chords
