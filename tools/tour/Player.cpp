/*
 * Drives an edition through simulated taps and keystrokes, and reads its state back from the
 * display objects. A launch must come before any other call, because actions and queries alike
 * reach the running application through a weak reference. Buttons and fretboard clips are looked
 * up by name on every call, and a failed lookup throws. The text summaries decode the clips'
 * current frame numbers, so they report what is displayed rather than the chord data behind it.
 */
#include "tools/tour/Player.h"

#include "runtime/display/InputEvents.h"
#include "runtime/object/Error.h"
#include "runtime/object/Texts.h"

namespace tw::tools {

using std::to_string;

Player::Player(int width, int height) {
    _runtime.emplace(host);
    host.screen().resize(width, height);
}

void Player::launch(app::EditionId edition) {
    // On a relaunch, emplace destroys the old runtime before building the new one, so two never
    // share the host.
    _runtime.emplace(host);
    _application = app::startEdition(edition);
    host.activate();
}

void Player::start(app::EditionId edition) {
    launch(edition);
    // The splash is checked before each step, so it gets 60 frames to go; at frame 60 the pending
    // host errors are put into the exception.
    for (int frame = 0; screen().saver(); ++frame) {
        if (frame == 60) throw Error("The splash does not go. " + join(host.takeErrors(), " "));
        host.advanceFrames(1);
    }
}

void Player::tap(const std::string& role, int times) {
    for (int i = 0; i < times; ++i) host.finger().tap(button(role));
}

void Player::choose(std::string_view label) {
    for (const auto& key : keys()) {
        // Returns after the first match, so a duplicate label is never tapped twice.
        if (key->label() == label) return host.finger().tap(*key);
    }
    throw Error("No key reads \"" + std::string(label) + "\"");
}

void Player::choose(const std::string& role, std::string_view label) {
    tap(role);
    choose(label);
}

void Player::tapCell(int row, int position, int times) {
    for (int i = 0; i < times; ++i) host.finger().tap(part("fingers" + to_string(row) + to_string(position)));
}

void Player::tapMarker(int position, int times) {
    for (int i = 0; i < times; ++i) host.finger().tap(part("uses" + to_string(position)));
}

void Player::typeName(std::string_view name) {
    host.finger().tap(*screen().controls()->chordNameInput());
    // Control+A selects the old text and Backspace deletes it, so typing starts from an empty
    // field.
    host.keyboard().press('A', {.control = true});
    host.keyboard().press(Key::BACKSPACE);
    host.keyboard().type(name);
}

ActionButton& Player::button(const std::string& role) const {
    if (const auto found = screen().controls()->button(role + "Button")) return *found;
    throw Error("There is no " + role + " button");
}

std::vector<Ref<ActionButton>> Player::keys() const {
    std::vector<Ref<ActionButton>> shown;
    const auto dialog = screen().dialogButtons();
    for (const auto& child : dialog->children()) {
        const auto key = as<ActionButton>(child);
        if (key && key->visible() && dialog->visible()) shown.push_back(key);
    }
    return shown;
}

Container& Player::part(const std::string& name) const {
    // Names such as "note3" and "noteb3" are looked up inside the "notes" clip. Excluding "notes"
    // itself keeps this call from recursing forever.
    const Container& owner = name.starts_with("note") && name != "notes" ? part("notes") : *screen().background();
    if (const auto found = as<Container>(owner.getChildByName(name))) return *found;
    throw Error("The fretboard has no " + name);
}

int Player::frameOf(const std::string& name) const {
    return dynamic_cast<const Clip&>(part(name)).currentFrame();
}

std::string Player::chordName() const {
    return screen().controls()->chordNameInput()->text();
}

std::optional<int> Player::fretOf(int position) const {
    const int frame = frameOf((button("bemol").selected() ? "noteb" : "note") + to_string(position));
    // Frame 1 means no note and frame 2 is the open string, so frame 5 gives fret 3.
    return frame > 1 ? std::optional(frame - 2) : std::nullopt;
}

std::string Player::shape() const {
    std::vector<std::string> frets;
    for (int position = 0; position < app::TOTAL_STRINGS; ++position) {
        const auto fret = fretOf(position);
        // The marker must agree with the note name: frame 2 for no note, 3 for open, 1 for
        // fretted. A mismatch shows as "?" instead of a fret.
        const int expectedMarker = !fret ? 2 : *fret == 0 ? 3 : 1;
        const bool marked = frameOf("uses" + to_string(position)) == expectedMarker;
        frets.push_back(!marked ? "?" : fret ? to_string(*fret) : "x");
    }
    return join(frets, " ");
}

std::string Player::fingers() const {
    std::vector<std::string> highest(app::TOTAL_STRINGS, "-");
    for (int row = 0; row < chords::Fingering::ROWS; ++row) {
        for (int position = 0; position < app::TOTAL_STRINGS; ++position) {
            // Frame 1 is an empty cell, so frame 4 means finger 3. Rows run upwards and later ones
            // overwrite, which leaves the finger of the highest row.
            const int finger = frameOf("fingers" + to_string(row) + to_string(position)) - 1;
            if (finger > 0) highest[position] = to_string(finger);
        }
    }
    return join(highest, " ");
}

std::string Player::usable() const {
    std::vector<std::string> roles;
    for (const auto* role : {"type", "bass", "prev", "next", "up", "down", "edit", "save", "remove", "revert"}) {
        if (button(role).visible() && button(role).enabled()) roles.emplace_back(role);
    }
    if (screen().controls()->chordNameInput()->enabled()) roles.emplace_back("name");
    return join(roles, " ");
}

}  // namespace tw::tools
