/*
 * Offers tones, types or basses on one shared grid of keys and turns a tap into the current
 * choice. The three list methods make entries, and `fill` puts them on the keys and notes which
 * kind they are. A tap goes through `onKey` to `choose`, which reads the key's data by that note,
 * and the event then tells the screen to read the result back. `initialize` has to collect the
 * keys before a list can be filled, and filling does not open the dialog: `setShow` does.
 */
#include "app/screen/DialogButtons.h"

#include "controls/buttons/ActionButton.h"
#include "runtime/display/InputEvents.h"
#include "runtime/object/ClassBuilder.h"
#include "runtime/time/Loop.h"

namespace tw::app {

void DialogButtons::describe(ClassBuilder<DialogButtons>& type) {
    type.extends<TWComponentContainer>();
    type.property("show", &DialogButtons::show, &DialogButtons::setShow);
    type.property("chords", &DialogButtons::chords, &DialogButtons::setChords);
    type.property("currentTone", &DialogButtons::currentTone, &DialogButtons::setCurrentTone);
    type.property("currentType", &DialogButtons::currentType, &DialogButtons::setCurrentType);
    type.property("currentBass", &DialogButtons::currentBass, &DialogButtons::setCurrentBass);
    type.method("showTones", &DialogButtons::showTones);
    type.method("showTypes", &DialogButtons::showTypes);
    type.method("showBass", &DialogButtons::showBass);
    type.method("getButtonById", &DialogButtons::getButtonById);
}

void DialogButtons::initialize() {
    TWComponentContainer::initialize();
    _keys.clear();
    // The first missing number ends the search: with chord0, chord1 and chord3, only two keys are
    // found.
    while (const auto key = getButtonById(static_cast<int>(_keys.size()))) {
        key->addEventListener(MouseEvent::CLICK, {this, &DialogButtons::onKey});
        key->setShow(false);
        _keys.push_back(key);
    }
}

Ref<ActionButton> DialogButtons::getButtonById(int id) const {
    return as<ActionButton>(getChildByName("chord" + std::to_string(id)));
}

// `show` reads the enabled flag back, so the three settings have to change together.
void DialogButtons::setShow(bool show) {
    setEnabled(show);
    setVisible(show);
    setMouseChildren(show);
}

Ref<chords::Tone> DialogButtons::currentTone() const {
    return _chords ? _chords->toneAt(_currentToneIndex) : nullptr;
}

Ref<chords::Type> DialogButtons::currentType() const {
    const auto tone = currentTone();
    return tone ? tone->typeAt(_currentTypeIndex) : nullptr;
}

void DialogButtons::showTones(const Tones& tones) {
    std::vector<Entry> entries;
    for (const auto& tone : tones) {
        // The user tone also needs a first fingering, so its key is disabled while nothing of the
        // user's is saved.
        const bool playable = tone->isChordsExists() && (!tone->isUserTone() || tone->typeAt(0)->fingeringAt(0));
        entries.push_back({tone, tone->realName(), tone->index() == _currentToneIndex, playable});
    }
    fill(List::CHANGE_TONE, entries);
}

void DialogButtons::showTypes(const std::vector<Ref<chords::Type>>& types) {
    std::vector<Entry> entries;
    entries.reserve(types.size());
    for (const auto& type : types)
        entries.push_back({type, type->typeName(), type->index() == _currentTypeIndex, !type->isEmpty()});
    fill(List::CHANGE_TYPE, entries);
}

void DialogButtons::showBass(const Tones& tones) {
    std::vector<Entry> entries;
    // The current bass is kept as a name, not an index, so it is matched by `toneName`, while the
    // label shows `realName`.
    for (const auto& tone : tones)
        entries.push_back({tone, tone->realName(), tone->toneName() == _currentBass, tone->isChordsExists()});
    fill(List::CHANGE_BASS, entries);
}

void DialogButtons::fill(List list, const std::vector<Entry>& entries) {
    // Checked before any key changes, so a list that is too long leaves the grid as it was.
    if (entries.size() > _keys.size()) {
        throw Error("The chord dialog has " + std::to_string(_keys.size()) + " keys for " +
                    std::to_string(entries.size()) + " entries");
    }
    _typeChanged = list;
    for (std::size_t i = 0; i < _keys.size(); ++i) {
        const bool used = i < entries.size();
        // A key beyond the entries gets an empty one, which clears what a longer list left there.
        // With thirteen keys and twelve basses, key 12 is hidden, disabled and without data.
        const Entry entry = used ? entries[i] : Entry();
        _keys[i]->setVisible(used);
        _keys[i]->setEnabled(entry.enabled);
        _keys[i]->setSelected(entry.selected);
        _keys[i]->setLabel(entry.label);
        _keys[i]->setData(entry.data);
    }
    // A layout places only the keys that show when it is built.
    buildLayout();
}

// The loop visits all the keys, so the selection moves to the tapped one and no key holds on to
// data. The event follows the loop, when the new choice can already be read. A tap on a key
// without data changes no choice, but still sends the event and closes the dialog.
void DialogButtons::onKey(Event& click) {
    for (const auto& key : _keys) {
        const bool chosen = key.get() == click.currentTarget();
        key->setSelected(chosen);
        // A key lets go of its entry, or a tone that has been left would stay in memory.
        if (chosen && !key->data().isNone()) choose(key->data());
        key->setData({});
    }
    // Whatever a listener does, the dialog must not stay over the screen.
    loop().guard([this] { dispatchEvent(Event(CHORD_CHANGED)); });
    setShow(false);
}

void DialogButtons::choose(const Value& data) {
    switch (_typeChanged) {
        case List::CHANGE_TONE:
            // The index is set first, because `currentTone` looks the tone up by it for the bass
            // below. The type and bass start again, as they were chosen for another tone; the
            // other two cases leave the rest of the chord alone.
            setCurrentTone(*data.as<chords::Tone>());
            _currentTypeIndex = 0;
            _currentBass = currentTone()->bass();
            break;
        case List::CHANGE_TYPE: setCurrentType(*data.as<chords::Type>()); break;
        case List::CHANGE_BASS: _currentBass = data.as<chords::Tone>()->toneName(); break;
    }
}

}  // namespace tw::app
