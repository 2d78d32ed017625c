/*
 * Recolours a field's text, its selection background and its selected text by drawing the text in
 * one fixed colour and mapping the result through a colour matrix. The constructor and the colour
 * setters store their values and end in rebuild, the one place that writes to the field. The
 * filter carries its three colours with it, so keep can read them back from the field alone.
 */
#include "components/styles/TextSelection.h"

#include "runtime/display/Filters.h"
#include "runtime/text/TextField.h"

namespace tw {
namespace {

constexpr std::uint32_t PURE_RED = 0xFF0000;

}  // namespace

class TextSelection::ColorFilter : public ColorMatrixFilter {
public:
    explicit ColorFilter(const Colors& colors) : _colors(colors) {
        std::vector<double> matrix;
        for (const int shift : {16, 8, 0}) {
            const double text = colors.text >> shift & 0xFF;
            const double selection = colors.selection >> shift & 0xFF;
            const double selected = colors.selected >> shift & 0xFF;
            // Each row makes one output channel from the red and green drawn. With text 51,
            // selection 0 and selected 255 it is 0.2, 0.8, 0, 0, 0: red gives 51, black 0 and
            // white 51 + 204 = 255.
            matrix.insert(matrix.end(), {(text - selection) / 255, (selected - text) / 255, 0, 0, selection});
        }
        matrix.insert(matrix.end(), {0, 0, 0, 1, 0});
        setMatrix(std::move(matrix));
    }

    [[nodiscard]] const Colors& colors() const { return _colors; }
    Ref<Filter> clone() const override { return make<ColorFilter>(_colors); }

private:
    Colors _colors;
};

TextSelection::TextSelection(TextField& field, std::uint32_t textColor, std::uint32_t selectionColor,
                             std::uint32_t selectedColor)
    : _field(share(field)), _colors{textColor, selectionColor, selectedColor} {
    rebuild();
}

void TextSelection::apply(TextField& field, std::uint32_t textColor, std::uint32_t selectionColor,
                          std::uint32_t selectedColor) {
    const TextSelection applied(field, textColor, selectionColor, selectedColor);
}

void TextSelection::keep(TextField& field, std::optional<std::uint32_t> textColor) {
    for (const auto& filter : field.filters()) {
        if (const auto own = as<ColorFilter>(filter)) {
            const Colors& colors = own->colors();
            // The selection colours carry over from the filter, as does the text colour when the
            // format brings none.
            apply(field, textColor.value_or(colors.text), colors.selection, colors.selected);
        }
    }
}

void TextSelection::setTextField(TextField& field) {
    _field = share(field);
}

void TextSelection::setTextColor(std::uint32_t color) {
    _colors.text = color;
    rebuild();
}

void TextSelection::setSelectionColor(std::uint32_t color) {
    _colors.selection = color;
    rebuild();
}

void TextSelection::setSelectedColor(std::uint32_t color) {
    _colors.selected = color;
    rebuild();
}

void TextSelection::rebuild() const {
    const auto field = _field.lock();
    // The colours are stored by now, so a field set later gets them at the next colour write.
    if (!field) return;
    field->setTextColor(PURE_RED);

    // In front of the others, or it would recolour a shadow or a glow as well.
    Filters filters = field->filters();
    std::erase_if(filters, [](const Ref<Filter>& filter) { return as<ColorFilter>(filter) != nullptr; });
    filters.insert(filters.begin(), make<ColorFilter>(_colors));
    field->setFilters(filters);
}

}  // namespace tw
