#pragma once

#include "chords/ChordClasses.h"
#include "chords/ChordHolders.h"
#include "chords/ChordsList.h"
#include "chords/UserChangedChords.h"
#include "services/resources/AbstractResourceManager.h"
#include "services/resources/ClassLibrary.h"
#include "support/ProgramTest.h"

namespace tw::chords {

/// A test of the chord model.
class ChordsTest : public ProgramTest {
protected:
    ChordsTest() : ProgramTest(registerChordClasses) {}

    /// A record with nothing but a first fret and attributes.
    static std::string record(int firstFret, const std::string& attributes = {}) {
        return "<Fingering " + attributes + "><Tune>" + std::to_string(firstFret) + "</Tune></Fingering>";
    }
    static Ref<Fingering> fingeringOf(const std::string& markup) { return make<Fingering>(parseXml(markup), 0); }
};

/// A test with the shipped library installed, as an edition installs it.
class ShippedChordsTest : public ChordsTest {
protected:
    ShippedChordsTest() {
        struct Manager : AbstractResourceManager {
            Value resources() const override { return Value::newList(newChordHolders()); }
        };
        const auto manager = make<Manager>();
        manager->loadResources();
        ClassLibrary::setResources(manager);
        changed->initialize();
    }

    Ref<ChordsList> newList(Spelling spelling) const {
        return make<ChordsList>(changed, ClassLibrary::getXML("notes"), spelling);
    }

    const Ref<UserChangedChords> changed = make<UserChangedChords>();
};

}  // namespace tw::chords
