#pragma once

#include "chords/AbstractDataManager.h"

namespace tw::chords {

/// One string's row of the notes table.
class Note : public AbstractDataManager {
public:
    explicit Note(const Xml& element) : AbstractDataManager(element), _notes(readTexts(element, "@value", COMMAS)) {}

    /// The names of frets 0 to 24.
    [[nodiscard]] const std::vector<std::string>& notes() const { return _notes; }
    /// "0" for the first (highest) string.
    [[nodiscard]] std::string id() const { return getStr("@id"); }

private:
    std::vector<std::string> _notes;
};

}  // namespace tw::chords
