#pragma once

#include "runtime/text/RichText.h"

namespace tw {

enum class TextUnit { Character, Word };

/// The places in a text, of any script, at which a caret may stand and at which words begin and end.
class TextBreaks {
public:
    explicit TextBreaks(std::u32string_view characters);

    /// The place one step back or on, within the text. A letter with its accents is one character.
    [[nodiscard]] int before(int index, TextUnit unit) const;
    [[nodiscard]] int after(int index, TextUnit unit) const;
    /// The word, or the gap between two words, at a place.
    [[nodiscard]] TextRange wordAround(int index) const;

private:
    struct Place {
        bool takesCaret;
        bool beginsWord;
        bool endsWord;
    };

    [[nodiscard]] int seek(int index, int step, bool (*stopsAt)(const Place&)) const;

    std::vector<Place> _places;
};

}  // namespace tw
