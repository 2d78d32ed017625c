#pragma once

#include <optional>

#include "app/Program.h"
#include "app/screen/Application.h"
#include "hosts/offscreen/OffscreenHost.h"
#include "runtime/Runtime.h"

namespace tw::tools {

/// Somebody in front of a whole edition on the offscreen host, who only taps, types and looks.
///
/// Strings are given by position, the sixth string first. Asking for something that is not on the screen throws.
class Player {
public:
    explicit Player(int width = 1280, int height = 720);

    /// Ends any running program without warning, and starts the edition over the same storage.
    void launch(app::EditionId edition = app::EditionId::Varolin);
    /// Launches, and waits for the splash to go.
    void start(app::EditionId edition = app::EditionId::Varolin);

    /// Taps a button of the control panel: "next" for "nextButton".
    void tap(const std::string& role, int times = 1);
    /// Taps the dialog's key of that label.
    void choose(std::string_view label);
    /// Opens the "tone", "type" or "bass" dialog and chooses.
    void choose(const std::string& role, std::string_view label);
    void tapCell(int row, int position, int times = 1);
    void tapMarker(int position, int times = 1);
    /// Replaces the chord's name by typing.
    void typeName(std::string_view name);

    [[nodiscard]] app::Application& screen() const { return *_application.lock(); }
    [[nodiscard]] ActionButton& button(const std::string& role) const;
    /// The keys that the dialog shows; none while it is closed.
    [[nodiscard]] std::vector<Ref<ActionButton>> keys() const;
    /// A clip of the fretboard by its name.
    [[nodiscard]] Container& part(const std::string& name) const;
    [[nodiscard]] int frameOf(const std::string& name) const;

    [[nodiscard]] std::string chordName() const;
    [[nodiscard]] int firstFret() const { return frameOf("fret0") - 1; }
    /// The fret at which a string sounds by its note name; none when it has none.
    [[nodiscard]] std::optional<int> fretOf(int position) const;
    /// The fret of each string, as "x 3 2 0 1 0".
    [[nodiscard]] std::string shape() const;
    /// The finger on each string's highest fret, as "- 3 2 - 1 -".
    [[nodiscard]] std::string fingers() const;
    /// The roles of those buttons that show and are enabled, and "name" if the name can be typed, in a fixed order.
    /// The buttons that are always there, and the spelling buttons, are left out.
    [[nodiscard]] std::string usable() const;

    OffscreenHost host;

private:
    std::optional<Runtime> _runtime;
    Weak<app::Application> _application;
};

}  // namespace tw::tools
