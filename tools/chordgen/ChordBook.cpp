/*
 * Parses written grips into entries and finds those that give a wanted chord. Each entry is
 * checked for its notes and playability before it is stored, and compared with what gripsOf
 * already finds. Lookups shift movable forms along the neck; entries keep the order of the pages,
 * leading before further within each.
 */
#include "tools/chordgen/ChordBook.h"

#include <algorithm>
#include <stdexcept>

#include "tools/chordgen/Hand.h"

namespace tw::tools {
namespace {

constexpr int WIDEST_SPAN = 5;

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

Chord chordNamed(std::string_view name, const ChordType& type) {
    const size_t slash = name.find('/');
    const int root = noteNamed(name.substr(0, slash));
    return {root, type, slash == std::string_view::npos ? root : noteNamed(name.substr(slash + 1))};
}

}  // namespace

ChordBook::ChordBook(std::span<const BookPage> pages) {
    for (const BookPage& page : pages) {
        const ChordType& type = chordType(page.type);
        for (const auto text : split(page.leading, ',')) add(type, text, true);
        for (const auto text : split(page.further, ',')) add(type, text, false);
    }
}

void ChordBook::add(const ChordType& type, std::string_view text, bool isLeading) {
    const auto require = [&](bool holds, const char* fault) {
        if (holds) return;
        throw std::invalid_argument("Entry \"" + std::string(text) + "\" of type \"" + std::string(type.name) + "\" " +
                                    fault);
    };

    auto words = split(text, ' ');
    const bool isNamed = !words.empty() && words[0][0] >= 'A' && words[0][0] <= 'G';
    const size_t shapeAt = isNamed ? 1 : 0;
    if (words.size() == shapeAt + 1) words.emplace_back();  // A chord of open strings has no fingers.
    require(words.size() == shapeAt + 2, "is malformed");

    const Grip grip = Grip::parse(words[shapeAt], words[shapeAt + 1]);
    // The lowest note is the root of a form without a name, which is why such a form must be in
    // root position.
    const int bass = noteOf(grip.shape.lowestPitch());
    const Chord chord = isNamed ? chordNamed(words[0], type) : Chord{bass, type, bass};
    require(chord.isVoicedBy(grip.shape), "has the wrong notes");
    require(isPlayable(grip) && grip.shape.span() <= WIDEST_SPAN, "cannot be played");
    // The lookup includes shifted forms, so the same form written at another fret for another root
    // also counts as a repeat. Different fingers do not make a shape new.
    for (const BookGrip& known : gripsOf(chord)) require(known.grip.shape != grip.shape, "is a repeat");
    _entries.push_back({chord, {grip, isLeading}});
}

std::vector<BookGrip> ChordBook::gripsOf(const Chord& chord) const {
    std::vector<BookGrip> grips;
    for (const Entry& entry : _entries) {
        // Types are compared by address, so a chord must refer to an element of the shared type
        // table, not to a copy.
        if (&entry.chord.type != &chord.type) continue;
        const int distance = noteOf(chord.root - entry.chord.root);
        // The bass moves with the root: a C/G form shifted by 2 gives D/A, and does not serve
        // D/F#.
        if (noteOf(entry.chord.bass + distance) != chord.bass) continue;

        const Grip& grip = entry.printed.grip;
        // Open strings can not move with the hand, so such a shape serves only the root it was
        // written for.
        if (grip.shape.hasOpenString()) {
            if (distance == 0) grips.push_back(entry.printed);
            continue;
        }
        const int written = grip.shape.lowestFret();
        // Folds the target into frets 1 to 12, never 0, then repeats it an octave higher while it
        // fits. A form written at fret 8 with a distance of 7 aims at 15, which folds to 3, so it
        // shifts by -5.
        for (int fret = noteOf(written + distance - 1) + 1; fret <= LAST_FIRST_FRET; fret += OCTAVE) {
            grips.push_back({{grip.shape.shifted(fret - written), grip.fingers}, entry.printed.isLeading});
        }
    }
    return grips;
}

}  // namespace tw::tools
