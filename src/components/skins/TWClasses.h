#pragma once

#include <array>
#include <string>
#include <string_view>

#include "runtime/object/EnumNames.h"

namespace tw {

/// The texts from which controls compose the names of skins, states and text formats.
struct TWClasses {
    /// Follows a skin name to give the name of its text style.
    static constexpr std::string_view SKIN_TEXT_POSTFIX = "Text";

    /// The children of a skin that are the parts of a slider or a scroll bar.
    static constexpr std::string_view SKIN_TRACK = "skinTrack";
    static constexpr std::string_view SKIN_THUMB = "skinThumb";
    static constexpr std::string_view SKIN_TICK = "skinTick";
    static constexpr std::string_view SKIN_UP_ARROW = "skinUpArrow";
    static constexpr std::string_view SKIN_DOWN_ARROW = "skinDownArrow";
    static constexpr std::string_view SKIN_MASK = "skinMask";
    static constexpr std::string_view SKIN_LINE = "skinLine";
    static constexpr std::string_view SKIN_BG = "skinBG";

    /// The states, which name skins, text formats and frames alike.
    static constexpr std::string_view SKIN_STATE_UP = "up";
    static constexpr std::string_view SKIN_STATE_DOWN = "down";
    static constexpr std::string_view SKIN_STATE_OVER = "over";
    static constexpr std::string_view SKIN_STATE_DISABLED = "disabled";
    static constexpr std::string_view SKIN_SELECTED = "selected";
    static constexpr std::string_view SKIN_STATE_SEL_UP = "selectedUp";
    static constexpr std::string_view SKIN_STATE_SEL_DOWN = "selectedDown";
    static constexpr std::string_view SKIN_STATE_SEL_OVER = "selectedOver";
    static constexpr std::string_view SKIN_STATE_SEL_DISABLED = "selectedDisabled";

    /// The icon child of a button skin, and the pictures of message boxes.
    static constexpr std::string_view SKIN_ICON = "icon";
    static constexpr std::string_view IMG_GUI_ICON_ERROR = "messageIconError";
    static constexpr std::string_view IMG_GUI_ICON_INFO = "messageInfo";
    static constexpr std::string_view IMG_GUI_ICON_QUESTION = "messageQuest";
    static constexpr std::string_view IMG_GUI_ICON_WARNING = "messageWar";

    /// Follow a skin name to give that of a list, of its cells and of its scroll bar.
    static constexpr std::string_view SKIN_LIST = "List";
    static constexpr std::string_view SKIN_CELLS = "Cells";
    static constexpr std::string_view SKIN_SCROLL_BAR = "ScrollBar";

    /// The text formats of a selection and of the rows of a drop-down list.
    static constexpr std::string_view SKIN_SELECTION_COLOR = "selectionColor";
    static constexpr std::string_view DROP_DOWN = "dropdown";
};

/// A button's states, in the order of the rows of its sheet.
enum class ButtonState { Up, Over, Down, Disabled, SelectedUp, SelectedOver, SelectedDown, SelectedDisabled };
constexpr auto namesOf(ButtonState) {
    return std::array{TWClasses::SKIN_STATE_UP,       TWClasses::SKIN_STATE_OVER,        TWClasses::SKIN_STATE_DOWN,
                      TWClasses::SKIN_STATE_DISABLED, TWClasses::SKIN_STATE_SEL_UP,      TWClasses::SKIN_STATE_SEL_OVER,
                      TWClasses::SKIN_STATE_SEL_DOWN, TWClasses::SKIN_STATE_SEL_DISABLED};
}

/// Every state, in that order.
inline constexpr std::array BUTTON_STATES = {
    ButtonState::Up,         ButtonState::Over,         ButtonState::Down,         ButtonState::Disabled,
    ButtonState::SelectedUp, ButtonState::SelectedOver, ButtonState::SelectedDown, ButtonState::SelectedDisabled};

/// The styles that hold a state's skin and icon: "upSkin", "upIcon".
[[nodiscard]] inline std::string skinStyleOf(ButtonState state) {
    return std::string(nameOf(state)) + "Skin";
}
[[nodiscard]] inline std::string iconStyleOf(ButtonState state) {
    return std::string(nameOf(state)) + "Icon";
}
/// The child of a skin that is the state's own: "Key.up".
[[nodiscard]] inline std::string stateSkinOf(std::string_view skin, ButtonState state) {
    return std::string(skin) + "." + std::string(nameOf(state));
}

}  // namespace tw
