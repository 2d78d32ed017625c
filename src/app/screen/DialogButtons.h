#pragma once

#include "chords/ChordsList.h"
#include "components/core/TWComponentContainer.h"

namespace tw {
class ActionButton;
}

namespace tw::app {

/// The modal grid of keys from which a tone, a type or a bass is chosen. Only a choice closes it.
///
/// The keys are its children "chord0", "chord1" and so on. It keeps what is current, for the screen to read back.
class DialogButtons : public TWComponentContainer {
public:
    /// Sent after each choice, before the dialog hides.
    static constexpr std::string_view CHORD_CHANGED = "chord_changed";

    enum class List { CHANGE_TONE, CHANGE_TYPE, CHANGE_BASS };
    using Tones = std::vector<Ref<chords::Tone>>;

    static void describe(ClassBuilder<DialogButtons>& type);

    /// To be called once the keys exist.
    void initialize() override;

    void showTones(const Tones& tones);
    void showTypes(const std::vector<Ref<chords::Type>>& types);
    void showBass(const Tones& tones);

    [[nodiscard]] bool show() const { return enabled(); }
    void setShow(bool show);
    /// Null beyond the last key.
    [[nodiscard]] Ref<ActionButton> getButtonById(int id) const;

    [[nodiscard]] const Ref<chords::ChordsList>& chords() const { return _chords; }
    void setChords(Ref<chords::ChordsList> chords) { _chords = std::move(chords); }
    /// Both are kept by their index, and looked up in the library.
    [[nodiscard]] Ref<chords::Tone> currentTone() const;
    void setCurrentTone(const chords::Tone& tone) { _currentToneIndex = tone.index(); }
    [[nodiscard]] Ref<chords::Type> currentType() const;
    void setCurrentType(const chords::Type& type) { _currentTypeIndex = type.index(); }
    /// A tone's name.
    [[nodiscard]] const std::string& currentBass() const { return _currentBass; }
    void setCurrentBass(std::string bass) { _currentBass = std::move(bass); }

private:
    struct Entry {
        Value data;
        std::string label;
        bool selected = false;
        bool enabled = false;
    };

    void fill(List list, const std::vector<Entry>& entries);
    void onKey(Event& click);
    void choose(const Value& data);

    List _typeChanged = List::CHANGE_TONE;
    std::vector<Ref<ActionButton>> _keys;
    Ref<chords::ChordsList> _chords;
    int _currentToneIndex = 0;
    int _currentTypeIndex = 0;
    std::string _currentBass;
};

}  // namespace tw::app
