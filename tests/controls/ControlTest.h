#pragma once

#include "controls/kit/Control.h"
#include "runtime/display/Stage.h"
#include "support/ProgramTest.h"

namespace tw {

/// A program with a resolution service, a style sheet, an English string table and a library of skins.
///
/// The skin "Key" has all eight states, "Bare" only "up", "Field" has "up" and "disabled"; each has its text style.
class ControlTest : public ProgramTest {
protected:
    static constexpr Point OUTSIDE{700, 500};

    ControlTest();

    /// Replaces the library by the skins above and these entries.
    static void installSkins(NamedValues entries = {});
    /// A class of containers, 40 by 20, of one colour.
    [[nodiscard]] static ClassRef tile(std::uint32_t color);
    /// A class of containers with a tile of each of these colours as a child of that name.
    [[nodiscard]] static ClassRef skinOf(const std::map<std::string, std::uint32_t>& parts);
    /// A class of sheets with a row for each colour, which holds one picture of 4 by 4.
    [[nodiscard]] static ClassRef sheetOf(const std::vector<std::uint32_t>& colors);
    /// The colour of a state of "Key".
    [[nodiscard]] static std::uint32_t keyColor(std::string_view state);

    /// A new control, drawn at (10, 10).
    template <class T>
    Ref<T> placed(const NamedValues& properties = {}, double width = 120, double height = 40) {
        auto control = make<T>();
        place(control, properties, {10, 10, width, height});
        return control;
    }
    void place(const Ref<DisplayObject>& control, const NamedValues& properties, const Rect& box);
    /// The colour of the background of a placed control.
    [[nodiscard]] std::uint32_t backgroundColor() { return host.screen().pixel(14, 14); }
    /// Counts the events of a type from now on.
    [[nodiscard]] static Ref<int> count(EventDispatcher& source, std::string_view type);

    Ref<TWStyleSheet> styles;
};

}  // namespace tw
