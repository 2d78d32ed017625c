/*
 * Fills a button's text format and label filter styles from a source of looks, which is either a
 * container of text fields or a tree of text configurations. Two passes over the same table of
 * states do it: apply writes what the provider has for each state, then fillGaps lends the missing
 * looks from similar states. Run fillGaps second, since apply overwrites the styles.
 */
#include "controls/buttons/ButtonTextFormat.h"

#include "controls/kit/Control.h"
#include "runtime/display/Filters.h"
#include "runtime/object/Convert.h"
#include "runtime/object/Error.h"
#include "runtime/text/TextField.h"
#include "services/configs/ITextConfig.h"
#include "services/resources/ClassLibrary.h"

namespace tw {
namespace {

/// A state, followed by those whose look it may take.
using Fallbacks = std::vector<std::string_view>;

// The order matters: a state may take what an earlier one has just been given.
std::vector<Fallbacks> labelStates() {
    // With looks for up and down only, over and disabled take up's and selected takes down's.
    // SelectedOver and selectedDown then get down's through selected, and selectedDisabled gets
    // up's through disabled.
    return {
        {"up"},
        {"over", "up"},
        {"down", "over", "up"},
        {"disabled", "up"},
        {"selected", "down", "up"},
        {"selectedOver", "selected", "up"},
        {"selectedDown", "selected", "up"},
        {"selectedDisabled", "disabled"},
    };
}

std::string formatStyle(std::string_view state) {
    // The up state has no prefix, which matches the names that Button::constructStyleName builds
    // by default.
    return state == "up" ? "textFormat" : std::string(state) + "TextFormat";
}

std::string filterStyle(std::string_view state) {
    return state == "up" ? "labelFilters" : std::string(state) + "LabelFilters";
}

void fill(Control& button, const Fallbacks& states, std::string (*styleOf)(std::string_view),
          bool (*fits)(const Value&)) {
    // The state itself comes first, so a look of its own is kept. If none fits, the style stays as
    // it is.
    for (const auto state : states) {
        const Value value = button.getStyleValue(styleOf(state));
        if (fits(value)) return button.setStyle(styleOf(states.front()), value);
    }
}

}  // namespace

Ref<TextField> TextFieldFormatProvider::fieldOf(std::string_view state) const {
    // Null for a missing child and for one that is no text field.
    return as<TextField>(_container->getChildByName(state));
}

Ref<TextFormat> TextFieldFormatProvider::getFormat(std::string_view state) const {
    const auto field = fieldOf(state);
    return field ? field->getTextFormat() : nullptr;
}

std::optional<Filters> TextFieldFormatProvider::getFilters(std::string_view state) const {
    const auto field = fieldOf(state);
    return field ? std::optional(field->filters()) : std::nullopt;
}

XMLFormatProvider::XMLFormatProvider(const std::string& path) {
    // If the lookup fails, the tree stays null and each state yields none.
    attempt([&] { _tree = ClassLibrary::getTextConfigTree(path); });
}

Ref<ITextConfig> XMLFormatProvider::configOf(std::string_view state) const {
    Ref<ITextConfig> config;
    if (_tree) attempt([&] { config = _tree->getTextConfig(state); });
    return config;
}

Ref<TextFormat> XMLFormatProvider::getFormat(std::string_view state) const {
    const auto config = configOf(state);
    return config ? config->format() : nullptr;
}

std::optional<Filters> XMLFormatProvider::getFilters(std::string_view state) const {
    const auto config = configOf(state);
    return config ? std::optional(config->filters()) : std::nullopt;
}

void ButtonTextFormat::apply(Control& button) const {
    for (const Fallbacks& states : labelStates()) {
        const std::string_view state = states.front();
        // A none replaces the old style too; otherwise fillGaps would take a look left by an
        // earlier provider for a new one.
        button.setStyle(formatStyle(state), _provider.getFormat(state));
        button.setStyle(filterStyle(state), toValue(_provider.getFilters(state)));
    }
}

void ButtonTextFormat::fillGaps(Control& button) {
    for (const Fallbacks& states : labelStates()) {
        fill(button, states, formatStyle, [](const Value& value) { return value.as<TextFormat>() != nullptr; });
        // An empty list still counts as filters, so a state whose field has none does not inherit
        // a glow from another state.
        fill(button, states, filterStyle, [](const Value& value) { return value.list() != nullptr; });
    }
}

}  // namespace tw
