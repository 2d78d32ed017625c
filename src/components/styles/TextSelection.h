#pragma once

#include <cstdint>
#include <optional>

#include "runtime/object/Object.h"

namespace tw {

class TextField;

/// Gives a field its own colours, 0xRRGGBB, for the text, the selection's background and the selected text.
///
/// The text is drawn in pure red, and a colour matrix maps red, black and white to the three. A field has one such
/// filter at most, since a second would map the first one's colours again. It stays when this object is gone.
class TextSelection {
public:
    explicit TextSelection(TextField& field, std::uint32_t textColor = 0, std::uint32_t selectionColor = 0,
                           std::uint32_t selectedColor = 0xFFFFFF);
    static void apply(TextField& field, std::uint32_t textColor = 0, std::uint32_t selectionColor = 0,
                      std::uint32_t selectedColor = 0xFFFFFF);

    /// For a field that was given a new format: if it has the filter, its text becomes red again, and the filter
    /// shows it in the format's colour, if there is one.
    static void keep(TextField& field, std::optional<std::uint32_t> textColor);

    /// Held weakly. Writing changes neither field until a colour is written.
    [[nodiscard]] Ref<TextField> textField() const { return _field.lock(); }
    void setTextField(TextField& field);

    [[nodiscard]] std::uint32_t textColor() const { return _colors.text; }
    void setTextColor(std::uint32_t color);
    [[nodiscard]] std::uint32_t selectionColor() const { return _colors.selection; }
    void setSelectionColor(std::uint32_t color);
    [[nodiscard]] std::uint32_t selectedColor() const { return _colors.selected; }
    void setSelectedColor(std::uint32_t color);

private:
    class ColorFilter;
    struct Colors {
        std::uint32_t text;
        std::uint32_t selection;
        std::uint32_t selected;
    };

    void rebuild() const;

    Weak<TextField> _field;
    Colors _colors;
};

}  // namespace tw
