/*
 * Asks Pango once, in the constructor, where carets and word edges fall, and answers later
 * questions by walking over the stored places. A text of n characters has n + 1 places, the last
 * one behind the final character.
 */
#include "runtime/text/TextBreaks.h"

#include <pango/pango.h>

#include <algorithm>

namespace tw {

TextBreaks::TextBreaks(std::u32string_view characters) {
    const std::string text = toUtf8(characters);
    std::vector<PangoLogAttr> attributes(characters.size() + 1);
    // Pango reads UTF-8 but reports by character, so places share their indices with the UTF-32
    // text. The -1 says that the embedding level is unknown.
    pango_get_log_attrs(text.c_str(), static_cast<int>(text.size()), -1, pango_language_get_default(),
                        attributes.data(), static_cast<int>(attributes.size()));
    for (const PangoLogAttr& place : attributes) {
        _places.push_back({place.is_cursor_position != 0, place.is_word_start != 0, place.is_word_end != 0});
    }
}

int TextBreaks::before(int index, TextUnit unit) const {
    if (unit == TextUnit::Word) return seek(index, -1, [](const Place& place) { return place.beginsWord; });
    return seek(index, -1, [](const Place& place) { return place.takesCaret; });
}

int TextBreaks::after(int index, TextUnit unit) const {
    if (unit == TextUnit::Word) return seek(index, 1, [](const Place& place) { return place.endsWord; });
    return seek(index, 1, [](const Place& place) { return place.takesCaret; });
}

// In "ab cd", index 1 gives 0 to 2, the word, and index 2 gives 2 to 3, the gap.
TextRange TextBreaks::wordAround(int index) const {
    const auto isEdge = [](const Place& place) { return place.beginsWord || place.endsWord; };
    const int end = seek(index, 1, isEdge);
    return {seek(end, -1, isEdge), end};
}

// Moves at least one step, and stops at either end of the text whatever the flags there say. The
// clamp brings back a step that began at an end.
int TextBreaks::seek(int index, int step, bool (*stopsAt)(const Place&)) const {
    const int last = static_cast<int>(_places.size()) - 1;
    do {
        index += step;
    } while (index > 0 && index < last && !stopsAt(_places[index]));
    return std::clamp(index, 0, last);
}

}  // namespace tw
