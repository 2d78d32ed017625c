/*
 * Measures what it costs to write labels and enabled states to a dialog's worth of skinned
 * buttons, once with every value changing and once with none. A keypad registers the control
 * classes, loads the skin and sets the style sheet before it makes its first key. Each benchmark
 * then drives it through a single call that writes to all the keys and lets the host settle.
 */
#include <benchmark/benchmark.h>

#include "components/styles/TWStyleSheet.h"
#include "controls/ControlClasses.h"
#include "controls/buttons/ActionButton.h"
#include "hosts/offscreen/OffscreenHost.h"
#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"
#include "runtime/object/ClassRegistry.h"
#include "runtime/packages/ClassDomain.h"
#include "runtime/xml/Xml.h"
#include "services/resolution/Resolution.h"
#include "services/resources/AbstractResourceManager.h"
#include "services/resources/ClassLibrary.h"
#include "services/resources/ResourceHolder.h"

namespace tw {
namespace {

constexpr int KEYS = 40;
constexpr int COLUMNS = 8;

class KeySkin : public ResourceHolder {
public:
    // Members are built before this body runs, so the package can already be searched. The name
    // held here is the one that the keys ask for as their custom skin.
    KeySkin() : ResourceHolder("benchmarks::KeySkin") { hold("ButtonChord", _package.findClass("ButtonChord")); }

private:
    ClassDomain _package{Bytes(DiskFileSystem().read(GAME_PACKAGE).value())};
};

class KeyResources : public AbstractResourceManager {
public:
    Value resources() const override { return Value::newList({make<KeySkin>()}); }
};

/// The keys of the chord dialog, in the shipped art, on a screen of 1280 by 720.
class Keypad {
public:
    explicit Keypad(bool painted) {
        registerControlClasses(_runtime.classes());
        _host.screen().resize(1280, 720);
        _host.screen().setWatched(painted);
        const auto resources = make<KeyResources>();
        resources->loadResources();
        _host.settle();
        ClassLibrary::setResources(resources);
        const auto styles = make<TWStyleSheet>();
        styles->setConfig(parseXml("<formats><style id='ButtonChordText'><format id='up' size='40' align='center'/>"
                                   "<format id='disabled' size='40' align='center'/></style></formats>"));
        Resolution::init(stage())->setStyleSheet(styles);
        // Forty keys in eight columns make five rows. Key 13 is in column 5 of row 1, at (800,
        // 120), and the last column ends at 1270, inside the screen.
        for (int i = 0; i < KEYS; ++i) addKey(i % COLUMNS, i / COLUMNS);
    }

    // Settles once after all the keys are written, so the time covers the whole keypad and not
    // forty separate updates.
    void set(bool enabled, const std::string& prefix) {
        for (int i = 0; i < KEYS; ++i) {
            _keys[i]->setLabel(prefix + std::to_string(i));
            _keys[i]->setEnabled(enabled);
        }
        _host.settle();
    }

private:
    void addKey(int column, int row) {
        const auto& key = _keys.emplace_back(make<ActionButton>());
        key->setCustomSkin("ButtonChord");
        key->setSize(150, 110);
        key->move(160 * column, 120 * row);
        stage().addChild(key);
    }

    // The order matters: the runtime is built on the host, and the keys, declared last, are
    // released before both.
    OffscreenHost _host;
    Runtime _runtime{_host};
    std::vector<Ref<ActionButton>> _keys;
};

// Flips the state and the prefix together, so each round changes every key: "m0" enabled, then
// "A0" disabled.
void relabelAndEnableKeys(benchmark::State& state) {
    Keypad keypad(state.range(0) != 0);
    bool enabled = false;
    for (auto _ : state) {
        enabled = !enabled;
        keypad.set(enabled, enabled ? "m" : "A");
    }
}
BENCHMARK(relabelAndEnableKeys)->ArgName("painted")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The first write is outside the loop, so the timed ones repeat values that the keys already have.
void writeKeysUnchanged(benchmark::State& state) {
    Keypad keypad(true);
    keypad.set(true, "m");
    for (auto _ : state) keypad.set(true, "m");
}
BENCHMARK(writeKeysUnchanged)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw
