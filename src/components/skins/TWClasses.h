#pragma once

#include <array>
#include <string_view>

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
    /// A button's states, in the order of the rows of its sheet.
    static constexpr std::array BUTTON_STATES = {SKIN_STATE_UP.data(),       SKIN_STATE_OVER.data(),
                                                 SKIN_STATE_DOWN.data(),     SKIN_STATE_DISABLED.data(),
                                                 SKIN_STATE_SEL_UP.data(),   SKIN_STATE_SEL_OVER.data(),
                                                 SKIN_STATE_SEL_DOWN.data(), SKIN_STATE_SEL_DISABLED.data()};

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

}  // namespace tw
