// The smallest program that uses all that the desktop host offers. It says on standard output what happens to it.

#include <cstdio>

#include "Tones.h"
#include "hosts/desktop/Desktop.h"
#include "runtime/device/Capabilities.h"
#include "runtime/device/Lifecycle.h"
#include "runtime/device/SystemServices.h"
#include "runtime/display/ContextMenu.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundMixer.h"
#include "runtime/storage/Storage.h"
#include "runtime/text/TextField.h"

namespace tw::demo {
namespace {

// Flushes after each line, since output into a pipe is otherwise buffered and a reader would wait
// for it until the program ends.
void say(const std::string& line) {
    std::puts(line.c_str());
    std::fflush(stdout);
}

/// A pad on the left, red until it is clicked and sounds, and a field on the right that Enter stores.
class Demo : public Container {
protected:
    void construct() override {
        Container::construct();
        paintPad(0xCC0000);
        _pad->setButtonMode(true);
        _pad->addEventListener(MouseEvent::CLICK, {this, &Demo::strike});
        addChild(_pad);

        _field->setType(TextFieldType::Input);
        _field->setX(340);
        _field->setWidth(280);
        // A note that was never stored gives an empty field, so the first run needs no case of its
        // own.
        _field->setText(storage().read("note.txt").value_or(""));
        addChild(_field);

        setContextMenu(make<ContextMenu>());
        offer("Save the note", &Demo::save);
        offer("Open a link", &Demo::browse);

        tw::stage().addEventListener(KeyboardEvent::KEY_DOWN, {this, &Demo::onKey});
        lifecycle().addEventListener(Lifecycle::ACTIVATE, {this, &Demo::onActivate});
        lifecycle().addEventListener(Lifecycle::DEACTIVATE, {this, &Demo::onDeactivate});
    }

private:
    // Adds an entry that calls a method of this object. The menu has to be set before, as
    // construct() does, because it is used here without a check.
    void offer(const std::string& caption, void (Demo::*action)()) {
        const auto item = make<ContextMenuItem>(caption, true);
        item->addEventListener(ContextMenuItem::SELECT, {this, action});
        contextMenu()->customItems.push_back(item);
    }

    void paintPad(std::uint32_t color) {
        _pad->graphics().clear();
        _pad->graphics().beginFill(color);
        _pad->graphics().drawRect(0, 0, 320, 360);
        _pad->graphics().endFill();
    }

    // Encodes and starts all twelve tones anew at each click. A second click while they sound adds
    // twelve more to the count, so silence is then said once, after the last of them.
    void strike() {
        paintPad(0x00CC00);
        for (const double hertz : PITCHES) play(tone(hertz));
    }

    // Counts each sound it starts, and onSoundEnd() has to be called once for each to bring the
    // count back to zero.
    void play(const Bytes& ogg) {
        make<Sound>(ogg)->play()->addEventListener(SoundChannel::SOUND_COMPLETE, {this, &Demo::onSoundEnd});
        ++_sounding;
    }

    void onSoundEnd() {
        // After one click, eleven ends only count down, and the twelfth says "silence 1".
        if (--_sounding == 0) say("silence " + std::to_string(++_silences));
    }

    // This name and the address below hold characters that a shell would expand, so they stay as
    // written only if they are passed on literally.
    void save() { SaveDialog::open("$(note).txt", Bytes(_field->text())); }
    void browse() { Browser::open("https://example.org/?a=$(b)&c"); }

    // Writes under the name that construct() reads, which is how a stored note gets back into the
    // field.
    void store() {
        storage().write("note.txt", _field->text());
        say("stored " + _field->text());
    }

    // Enter is looked at before Alt, so it stores with or without that key, while the letters act
    // only along with it.
    void onKey(KeyboardEvent& event) {
        if (event.keyCode == Key::ENTER && _field->hasFocus()) store();
        if (!event.modifiers.alt) return;
        if (event.keyCode == 'B') play(Bytes("broken"));
        if (event.keyCode == 'M') SoundMixer::setVolume(0);
        if (event.keyCode == 'Q') lifecycle().exit(7);
        if (event.keyCode == 'S') save();
    }

    void onActivate() {
        say("active " + std::to_string(stage()->stageWidth()) + "x" + std::to_string(stage()->stageHeight()) + " " +
            Capabilities::language());
    }

    void onDeactivate() { say("inactive"); }

    Ref<Container> _pad = make<Container>();
    Ref<TextField> _field = make<TextField>();
    // Sounds started whose end has not been reported yet.
    int _sounding = 0;
    int _silences = 0;
};

}  // namespace
}  // namespace tw::demo

// The demo is made inside the callback and not before, because its construct() already needs the
// stage, the storage and the lifecycle.
int main(int argc, char** argv) {
    return tw::runOnDesktop(argc, argv, {"demo", "Demo", [] { tw::stage().addChild(tw::make<tw::demo::Demo>()); }});
}
