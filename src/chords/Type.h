#pragma once

#include "chords/Fingering.h"

namespace tw::chords {

/// A chord type of a tone, with its fingerings in the order in which they are paged through.
class Type : public AbstractDataManager {
public:
    Type(Xml element, int index);

    /// Makes new fingerings over the element's children.
    void setData(Xml element) override;

    /// "" for the plain major chord.
    [[nodiscard]] std::string typeName() const;
    /// Whether the document marks the type as one without fingerings.
    [[nodiscard]] bool isEmpty() const;
    [[nodiscard]] int index() const { return _index; }

    [[nodiscard]] Fingerings& fingerings() { return _fingerings; }
    [[nodiscard]] const Fingerings& fingerings() const { return _fingerings; }
    /// Null when there is none.
    [[nodiscard]] Ref<Fingering> fingeringAt(int index) const { return viewAt(_fingerings, index); }

    /// The first later fingering with a higher first fret; else `from` itself.
    [[nodiscard]] Ref<Fingering> getNextFingering(const Ref<Fingering>& from) const;
    /// The first fingering of the nearest lower first fret; else the type's first. Like `getNextFingering`, it gives
    /// back a `from` that is null or whose index lies outside the type.
    [[nodiscard]] Ref<Fingering> getPrevFingering(const Ref<Fingering>& from) const;

private:
    void readFingerings();

    int _index;
    Fingerings _fingerings;
};

}  // namespace tw::chords
