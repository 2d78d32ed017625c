/*
 * Turns chosen grips and the note names into XML text. For one root over one bass, each list of
 * grips becomes a type element, and each grip in it a line of per-string lists built with
 * `joined`. The notes document instead holds the list of types and a table of note names for each
 * spelling. Both kinds are assembled in memory and returned with their name, so storing them is
 * left to the caller.
 */
#include "tools/chordgen/Documents.h"

#include <sstream>

namespace tw::tools {
namespace {

constexpr int DIAGRAM_ROWS = 5;

/// The texts that `item` gives for 0 up to `count`, with the separator between them.
template <typename Item>
std::string joined(int count, char separator, Item item) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i > 0) text += separator;
        // A number must come as text from `item`: a bare int would be appended as the character
        // with that code.
        text += item(i);
    }
    return text;
}

char spellingKey(Spelling spelling) {
    return spelling == Spelling::Sharp ? '#' : 'b';
}

std::string inDocumentName(std::string_view note) {
    // C# becomes "Cmajor" while Db stays "Db", so the two spellings of one pitch get different
    // document names.
    return note.ends_with('#') ? note.front() + std::string("major") : std::string(note);
}

std::string usesOf(const Shape& shape) {
    return joined(STRING_COUNT, '|', [&](int string) {
        // 1 is fretted, 3 open and 2 muted: x32010 gives 2|1|1|3|1|3.
        return shape.isFretted(string) ? '1' : shape.sounds(string) ? '3' : '2';
    });
}

std::string notesOf(const Shape& shape) {
    // Frets move up by two to leave 1 for muted and 2 for open: x32010 gives 1|5|4|2|3|2.
    return joined(STRING_COUNT, '|',
                  [&](int string) { return std::to_string(shape.sounds(string) ? shape.frets[string] + 2 : 1); });
}

/// A barre is drawn on every string that it covers, also behind other fingers.
std::string fingersOf(const Grip& grip) {
    std::array<Fingers, DIAGRAM_ROWS> rows{};
    for (int finger = INDEX_FINGER; finger <= LITTLE_FINGER; ++finger) {
        const auto strings = grip.stringsUnder(finger);
        if (!strings) continue;
        // The fret on the finger's first string stands for all its strings, so a finger must keep
        // to one fret. A fret outside the five rows makes `at` throw.
        Fingers& row = rows.at(grip.shape.frets[strings->first] - grip.shape.firstFret());
        for (int string = strings->first; string <= strings->last; ++string) row[string] = finger;
    }
    return joined(DIAGRAM_ROWS, '|', [&](int row) {
        // Digits are one above the finger number: 1 is no finger, 2 the index finger, 5 the little
        // one.
        return joined(STRING_COUNT, ',', [&](int string) { return static_cast<char>('1' + rows[row][string]); });
    });
}

void writeFingering(std::ostream& xml, const Grip& grip, int id, const ChordType& type, Spelling spelling) {
    xml << "    <Fingering id=\"" << id << "\" name=\"" << type.name << "\" typeName=\"" << spellingKey(spelling)
        << "\">"
        << "<Tune>" << grip.shape.firstFret() << "</Tune>"
        << "<Uses>" << usesOf(grip.shape) << "</Uses>"
        << "<Notes>" << notesOf(grip.shape) << "</Notes>"
        << "<Fingers>" << fingersOf(grip) << "</Fingers></Fingering>\n";
}

void writeNotesTable(std::ostream& xml, Spelling spelling) {
    const auto namesFrom = [&](int pitch, int count) {
        return joined(count, ',', [&](int step) { return noteName(pitch + step, spelling); });
    };
    xml << "  <Notes type=\"" << spellingKey(spelling) << "\" version=\"1\" tonesList=\"" << namesFrom(0, OCTAVE)
        << "\">\n";
    for (int row = 0; row < STRING_COUNT; ++row) {
        // Rows run from the highest string down, against the order of `OPEN_PITCHES`: row 0 starts
        // at 64, row 5 at 40.
        const int openPitch = OPEN_PITCHES[STRING_COUNT - 1 - row];
        xml << "    <note id=\"" << row << "\" value=\"" << namesFrom(openPitch, LAST_FRET + 1) << "\"/>\n";
    }
    xml << "  </Notes>\n";
}

}  // namespace

Document chordDocument(int root, int bass, Spelling spelling, const GripsByType& grips, int firstId) {
    const std::string_view rootName = noteName(root, spelling);
    const std::string_view bassName = noteName(bass, spelling);
    std::ostringstream xml;
    xml << "<Tone name=\"" << rootName << "\" bass=\"" << bassName << "\">\n";
    xml << "  <Name>" << (rootName == "B" ? "B(H)" : rootName) << "</Name>\n";
    int id = firstId;
    for (size_t index = 0; index < grips.size(); ++index) {
        // Lists and types are matched by position alone, so `grips` must follow the order of
        // `chordTypes()`.
        const ChordType& type = chordTypes()[index];
        // An empty type keeps its element but uses up no id.
        if (grips[index].empty()) {
            xml << "  <Type empty=\"true\" name=\"" << type.name << "\"/>\n";
            continue;
        }
        xml << "  <Type name=\"" << type.name << "\">\n";
        // Ids run on across types: from 100, lists of 3, 0 and 2 grips take 100 to 102, then 103
        // and 104.
        for (const Grip& grip : grips[index]) writeFingering(xml, grip, id++, type, spelling);
        xml << "  </Type>\n";
    }
    xml << "</Tone>\n";
    return {"chord_" + inDocumentName(rootName) + "_" + inDocumentName(bassName), xml.str()};
}

Document notesDocument() {
    const auto types = chordTypes();
    std::ostringstream xml;
    xml << "<NotesList>\n";
    xml << "  <Types list=\"" << joined(static_cast<int>(types.size()), '|', [&](int i) { return types[i].name; })
        << "\"/>\n";
    writeNotesTable(xml, Spelling::Sharp);
    writeNotesTable(xml, Spelling::Flat);
    xml << "</NotesList>\n";
    return {"notes", xml.str()};
}

}  // namespace tw::tools
