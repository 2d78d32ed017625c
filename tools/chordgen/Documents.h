#pragma once

#include <string>

#include "tools/chordgen/Repertoire.h"

namespace tw::tools {

/// An XML document of the library under the name by which the program asks for it.
struct Document {
    std::string name;
    std::string xml;

    [[nodiscard]] std::string fileName() const { return name + ".xml"; }
};

/// The document of a root over a bass, one fingering a line, numbered from `firstId`.
[[nodiscard]] Document chordDocument(int root, int bass, Spelling spelling, const GripsByType& grips, int firstId);

/// The list of types, and the name of the note under every string and fret in both spellings.
[[nodiscard]] Document notesDocument();

}  // namespace tw::tools
