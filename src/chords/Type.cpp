/*
 * Pages through a type's fingerings by first fret, skipping those that share a fret. Both
 * directions take the index of `from` as its place in `_fingerings`, so the list must be ordered
 * and numbered alike.
 */
#include "chords/Type.h"

#include <algorithm>

#include "services/xpath/XPath.h"

namespace tw::chords {

Type::Type(Xml element, int index) : AbstractDataManager(std::move(element)), _index(index) {
    readFingerings();
}

void Type::setData(Xml element) {
    AbstractDataManager::setData(std::move(element));
    readFingerings();
}

void Type::readFingerings() {
    _fingerings = viewsOver<Fingering>(XPath::list(_data, "Fingering"));
}

std::string Type::typeName() const {
    return getStr("@name");
}

bool Type::isEmpty() const {
    return XPath::boolean(_data, "@empty");
}

Ref<Fingering> Type::getNextFingering(const Ref<Fingering>& from) const {
    if (!from || !fingeringAt(from->index())) return from;
    const int fret = from->firstFret();
    const auto higher = std::find_if(_fingerings.begin() + from->index(), _fingerings.end(),
                                     [fret](const Ref<Fingering>& later) { return later->firstFret() > fret; });
    return higher == _fingerings.end() ? from : *higher;
}

Ref<Fingering> Type::getPrevFingering(const Ref<Fingering>& from) const {
    if (!from || !fingeringAt(from->index())) return from;
    // The highest fret still acceptable, at least 1 so that the clamp's bounds stay in order.
    int target = std::max(from->firstFret(), 2) - 1;
    for (int i = from->index(); i > 0; --i) {
        const int fret = fingeringAt(i)->firstFret();
        target = std::clamp(fret, 1, target);
        // Stops at the first of a run of equal frets. With frets 1, 3, 3, 5 and a start at index
        // 3, the target drops from 4 to 3 at index 2, and index 1 is returned because fret 1
        // precedes it.
        if (fret == target && fingeringAt(i - 1)->firstFret() < fret) return fingeringAt(i);
    }
    return _fingerings.front();
}

}  // namespace tw::chords
