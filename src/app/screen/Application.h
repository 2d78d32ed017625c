#pragma once

#include <optional>

#include "app/screen/AppControls.h"
#include "app/screen/ChordBook.h"
#include "app/screen/DialogButtons.h"
#include "app/screen/Draft.h"
#include "app/screen/Fretboard.h"
#include "app/screen/Strings.h"
#include "app/shell/MobileApp.h"

namespace tw::app {

/// The chord screen: it answers the player's taps and keeps what is current.
///
/// Every change of what is shown goes through `showChord`, and every label and button is worked out afresh from the
/// state and the current tone, type and fingering, so none of them can disagree with the diagram.
class Application : public MobileApp {
public:
    enum class State { Use, Add, Edit };

    static void describe(ClassBuilder<Application>& type);

    /// The elements that the screen script builds; null when it has not.
    [[nodiscard]] Ref<Container> background() const { return element<Container>("background"); }
    [[nodiscard]] Ref<DisplayObject> chordName() const { return element<DisplayObject>("chordName"); }
    [[nodiscard]] Ref<DialogButtons> dialogButtons() const { return element<DialogButtons>("dialogButtons"); }
    [[nodiscard]] Ref<DisplayObject> topBg() const { return element<DisplayObject>("topBg"); }
    [[nodiscard]] Ref<AppControls> controls() const { return element<AppControls>("controls"); }

protected:
    void initializeGUI() override;
    void initializeComplete() override;

    /// Makes them current, draws the fingering, which may be null, and strums it. While editing, the drawing starts
    /// again from it.
    virtual void showChord(Ref<chords::Tone> tone, Ref<chords::Type> type, Ref<chords::Fingering> fingering);
    /// Open the dialog.
    virtual void choiceTone();
    virtual void choiceType();
    virtual void choiceBass();

    /// Throws when the screen script built no such button.
    void onClickOf(const std::string& buttonName, const Listener& listener);
    /// Shows "Cm/E"; a bass that is empty or the tone itself is left out.
    void setChordName(const std::string& tone, const std::string& type = {}, const std::string& bass = {});
    void playCurrentChord() { _strings.strum(); }
    /// Brings the sound switch into line with the speaker button, and enables the three choice buttons.
    void onShowChords();
    /// Draws a finger across positions, on the row (from 1) that `frets` gives for the first of them.
    void addBarre(int finger, int from, int to, const std::vector<int>& frets);

private:
    // Start-up
    void checkElements() const;
    void initializeChords();
    void addListeners();
    void rehearseBehindSplash();

    // Showing
    /// Shows a place in a tone, or its first type instead of one that has no fingerings. Where the tone has no such
    /// fingering, it turns to the first tone instead.
    void showAtOrTurnToFirstTone(const Ref<chords::Tone>& tone, int typeIndex = 0, int fingeringIndex = 0);
    /// Loads the first tone's document, in place of the one held, and shows its first fingering.
    void turnToFirstTone();
    void showNewFingering();
    void updateLabels();
    void updateControls();
    void enableFingeringButtons();
    void enableFretsButtons();
    void enableEditButtons();
    [[nodiscard]] bool showsOwnFingering() const { return _currentFingering && _currentTone->isUserTone(); }

    // Browsing
    void onChangedChord();
    void changeFingering(Event& click);
    void changeFirstFret(Event& click);
    void changedMajor(Event& click);

    // Drawing
    void addNewChord() { startAdding(1); }
    void startAdding(int firstFret);
    /// The drawing starts again, but a name that has been typed stays.
    void moveAddWindow(int frets);
    void editChord();
    void onAddFinger(Event& click);
    void onAddUses(Event& click);
    void updateChords();
    void onSaveChord();
    void removeChord();
    void revertChord();
    void setState(State state);

    // Sound and exit
    void onPlayString(Event& touch);
    void onSound();
    void onShowTuner() {}
    void onClose();

    State _state = State::Use;
    ChordBook _book;
    std::optional<Fretboard> _fretboard;
    Strings _strings;
    Ref<chords::Tone> _currentTone;
    Ref<chords::Type> _currentType;
    /// Null while adding. The editor never changes it: it draws on `_draft`, which exists while adding and editing.
    Ref<chords::Fingering> _currentFingering;
    std::optional<Draft> _draft;
};

}  // namespace tw::app
