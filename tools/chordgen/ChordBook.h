#pragma once

#include <string_view>
#include <vector>

#include "tools/chordgen/Chord.h"

namespace tw::tools {

/// The grips of one type as they are written down, separated by commas, the more usual first.
///
/// "C x32010 321" is a chord, its shape and the fingers of its fretted strings; "C/G" names a chord over a bass. A
/// shape without open strings is a form that moves along the neck. A form in root position goes without a name.
struct BookPage {
    std::string_view type;
    /// The one of these that lies lowest on the neck opens the chord.
    std::string_view leading;
    /// These never do.
    std::string_view further;
};

/// What guitarists are taught: open chords, barre forms, jazz grips and slash chords.
[[nodiscard]] std::span<const BookPage> bookPages();

/// A grip that books print.
struct BookGrip {
    Grip grip;
    bool isLeading;
};

/// Looks up the familiar grips of a chord.
class ChordBook {
public:
    /// Throws, naming the entry, when one is malformed, unplayable, not the chord that it claims to be, or a repeat.
    explicit ChordBook(std::span<const BookPage> pages);

    /// The open chords, and every form at each place where it gives the chord; the more usual first.
    [[nodiscard]] std::vector<BookGrip> gripsOf(const Chord& chord) const;

private:
    struct Entry {
        Chord chord;
        BookGrip printed;
    };

    void add(const ChordType& type, std::string_view text, bool isLeading);

    std::vector<Entry> _entries;
};

}  // namespace tw::tools
