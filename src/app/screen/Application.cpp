/*
 * Runs the chord screen in three states: Use for browsing, Add and Edit for drawing. Browsing ends
 * in showChord, which stores the current tone, type and fingering and refreshes the dialog,
 * fretboard, strings, labels and controls from them. While drawing, taps alter _draft, which is
 * displayed in place of the stored fingering until it is saved or dropped. setState drops the
 * draft and swaps the fretboard's handlers, so a new draft must be made after it, and the controls
 * must be refreshed afterwards.
 */
#include "app/screen/Application.h"

#include "app/screen/Rehearsal.h"
#include "controls/text/TWTextField.h"
#include "runtime/Runtime.h"
#include "runtime/device/Capabilities.h"
#include "runtime/device/Lifecycle.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/object/ClassBuilder.h"
#include "services/delay/Delay.h"
#include "services/performance/PerformanceMeter.h"
#include "services/sounds/TWSound.h"

namespace tw::app {
namespace {

using chords::Fingering;
using chords::Spelling;
using chords::Tone;
using chords::Type;

constexpr int EXIT_DELAY_MILLISECONDS = 500;

/// Runs a change of the stores and tells the user if it fails, in which case nothing has changed. Whatever it throws,
/// the user hears of it in the same way, and the screen stays as it is.
bool store(const std::string& failure, const std::function<void()>& change) {
    try {
        change();
        return true;
    } catch (const std::exception& error) {
        reportError(failure + " " + error.what());
        return false;
    }
}

void require(bool built, const std::string& name) {
    if (!built) throw Error("The screen script builds no " + name);
}

// The wide format begins at a ratio of 3 to 2: at 1500 by 1000 both sides of the test are 3000, so
// it already applies.
void prepareNameInput(TWInput& input, const Stage& stage) {
    input.labelField().setUseTranslation(false);
    // Text formats follow the screen's height alone, and a wide screen has room for a larger name.
    if (2 * stage.stageWidth() >= 3 * stage.stageHeight()) input.setTextFormatName("WideChordInputText");
}

}  // namespace

void Application::describe(ClassBuilder<Application>& type) {
    type.extends<MobileApp>();
    type.property("background", &Application::background);
    type.property("chordName", &Application::chordName);
    type.property("dialogButtons", &Application::dialogButtons);
    type.property("topBg", &Application::topBg);
    type.property("controls", &Application::controls);
}

// Start-up

void Application::initializeGUI() {
    MobileApp::initializeGUI();
    // Must precede the lines below, which dereference these elements without a test.
    checkElements();
    _fretboard.emplace(*background());
    prepareNameInput(*controls()->chordNameInput(), tw::stage());
    // Before the first strum, whose lowest string sounds at once.
    TWSound::setEnabled(!controls()->soundButton()->selected());
    tw::stage().setTouchMode(TouchMode::TouchPoint);
    addListeners();

    // The book must be open before a tone can be taken from it, and the state must be set before
    // showing, because updateControls reads it.
    initializeChords();
    setState(State::Use);
    showAtOrTurnToFirstTone(_book.library()->toneAt(0));

    // Follows the first showing, because rehearsing the type list needs _currentTone.
    rehearseBehindSplash();
    if (Capabilities::isDebugger()) {
        PerformanceMeter::init(tw::stage(), true);
        PerformanceMeter::show(tw::stage());
    }
}

// Makes a missing element stop the start-up with its name instead of failing at first use. The
// remaining buttons that need a click handler are checked by onClickOf as they are wired.
void Application::checkElements() const {
    require(background() != nullptr, "background");
    require(dialogButtons() != nullptr, "dialogButtons");
    require(controls() != nullptr, "controls");
    require(controls()->chordNameInput() != nullptr, "chordNameInput");
    for (const std::string role : {"up", "down", "add", "edit", "remove", "revert", "sound", "play"}) {
        require(controls()->button(role + "Button") != nullptr, role + "Button");
    }
}

// Editions use this for buttons of their own too. Naming a button here makes it a required part of
// the screen script.
void Application::onClickOf(const std::string& buttonName, const Listener& listener) {
    const auto button = controls()->button(buttonName);
    require(button != nullptr, buttonName);
    button->addEventListener(MouseEvent::CLICK, listener);
}

void Application::addListeners() {
    onClickOf("exitButton", {this, &Application::onClose});
    onClickOf("prevButton", {this, &Application::changeFingering});
    onClickOf("nextButton", {this, &Application::changeFingering});
    onClickOf("toneButton", {this, &Application::choiceTone});
    onClickOf("typeButton", {this, &Application::choiceType});
    onClickOf("bassButton", {this, &Application::choiceBass});
    onClickOf("majorButton", {this, &Application::changedMajor});
    onClickOf("bemolButton", {this, &Application::changedMajor});
    onClickOf("saveButton", {this, &Application::onSaveChord});
    controls()->addEventsFull({this, &Application::addNewChord}, {this, &Application::onShowTuner},
                              {this, &Application::onSound}, {this, &Application::playCurrentChord});
    dialogButtons()->addEventListener(DialogButtons::CHORD_CHANGED, {this, &Application::onChangedChord});
}

// Serves both start-up and a later change of spelling. The dialog gets the library after the book
// is opened, so that both work from the same one.
void Application::initializeChords() {
    _book.open(controls()->majorButton()->selected() ? Spelling::Sharp : Spelling::Flat);
    dialogButtons()->setChords(_book.library());
}

void Application::rehearseBehindSplash() {
    Rehearsal rehearsal(*this);
    for (const auto& child : children()) {
        if (child->visible() && child != saver()) rehearsal.add(child);
    }
    // The dialog is added once for each kind of list, with a callback that fills it accordingly.
    rehearsal.add(dialogButtons(), [this] { dialogButtons()->showTypes(_currentTone->types()); });
    rehearsal.add(dialogButtons(), [this] { dialogButtons()->showBass(_book.basses()); });
    rehearsal.add(dialogButtons(), [this] { dialogButtons()->showTones(_book.library()->tones()); });
}

void Application::initializeComplete() {
    MobileApp::initializeComplete();
    // The script may leave the cover out or place it inside another container; only a direct child
    // is removed.
    if (const auto cover = topBg(); cover && cover->parent() == this) removeChild(cover);
}

// Showing

void Application::showAtOrTurnToFirstTone(const Ref<Tone>& tone, int typeIndex, int fingeringIndex) {
    // Falls back in two steps. A type that is missing or has no fingerings gives way to the tone's
    // first type, and an index without a fingering turns the screen to tone 0. With three
    // fingerings, index 2 is the last that is found and index 3 leads to tone 0, as does a user
    // tone that has become empty.
    auto type = tone->typeAt(typeIndex);
    if (!type || type->fingerings().empty()) type = tone->typeAt(0);
    if (const auto fingering = type->fingeringAt(fingeringIndex)) return showChord(tone, type, fingering);
    turnToFirstTone();
}

void Application::turnToFirstTone() {
    const auto first = _book.turnTo(0);
    showChord(first, first->typeAt(0), first->typeAt(0)->fingeringAt(0));
}

// The arguments are copies, so callers may pass _currentTone and _currentType themselves. A null
// fingering means that one is being added, and the draft is shown instead.
void Application::showChord(Ref<Tone> tone, Ref<Type> type, Ref<Fingering> fingering) {
    _currentTone = std::move(tone);
    _currentType = std::move(type);
    _currentFingering = std::move(fingering);
    if (!_currentTone->isUserTone()) _book.library()->checkUserChanges(*_currentTone);

    dialogButtons()->setCurrentTone(*_currentTone);
    dialogButtons()->setCurrentType(*_currentType);
    dialogButtons()->setCurrentBass(_book.bassOf(*_currentTone));

    // revertChord relies on this: its setState has dropped the draft, and the edit begins again
    // from the restored fingering. In Add the draft made by startAdding stays, as there is no
    // stored fingering to copy.
    if (_state == State::Edit) _draft.emplace(*_currentFingering);
    showNewFingering();
    updateLabels();
    updateControls();
}

void Application::showNewFingering() {
    // The draft takes precedence, so one path serves both browsing and drawing.
    const Fingering* shown = _draft ? &_draft->fingering() : _currentFingering.get();
    if (!shown) return;
    _fretboard->showCurrentFrets(shown->firstFret());
    _fretboard->showStrings(*shown, _book.spelling());
    // The strings are pressed before playing, so that what sounds is what is shown.
    _strings.press(*shown, *_book.library());
    playCurrentChord();
}

void Application::updateLabels() {
    const auto panel = controls();
    panel->toneButton()->setLabel(_currentTone->toneName());
    panel->typeButton()->setLabel(_currentType->typeName());
    const auto bass = _currentTone->isUserTone() ? "" : _book.bassOf(*_currentTone);
    panel->bassButton()->setLabel(bass);
    // An own fingering brings its own chord name, which takes the place of the tone's.
    setChordName(showsOwnFingering() ? _currentFingering->chordName() : _currentTone->toneName(),
                 _currentType->typeName(), bass);
}

// The bass is added only if it differs from the tone: C, m and G give Cm/G, but C, m and C give
// Cm.
void Application::setChordName(const std::string& tone, const std::string& type, const std::string& bass) {
    controls()->chordNameInput()->setText(tone + type + (bass.empty() || bass == tone ? "" : "/" + bass));
}

void Application::updateControls() {
    const auto panel = controls();
    panel->typeButton()->setEnabled(!showsOwnFingering());
    panel->bassButton()->setEnabled(!_currentTone->isUserTone());
    // A name can be typed only for the user's own fingerings, and only while one is being drawn.
    panel->chordNameInput()->setEnabled(_state != State::Use && _currentTone->isUserTone());
    // An edit starts from a stored fingering and can be saved at once. For an added one the button
    // stays off until updateChords finds that the draft sounds.
    panel->saveButton()->setEnabled(_state == State::Edit);
    enableFingeringButtons();
    enableFretsButtons();
    enableEditButtons();
}

// A step is possible if a fingering exists at the neighbouring index. At index 0 the previous one
// would be -1, which gives null and disables the button.
void Application::enableFingeringButtons() {
    const auto canStep = [this](int step) {
        return _state == State::Use && _currentFingering &&
               _currentType->fingeringAt(_currentFingering->index() + step);
    };
    controls()->prevButton()->setEnabled(canStep(-1));
    controls()->nextButton()->setEnabled(canStep(+1));
}

// While adding, the buttons move the drawing window by one fret, between 1 and LAST_FIRST_FRET.
// While browsing they go to another fingering, and count as enabled only if it starts at another
// fret: from first fret 3, a next fingering that also starts at 3 leaves the down button off.
void Application::enableFretsButtons() {
    bool up = false;
    bool down = _state == State::Use;
    if (_state == State::Add) {
        up = _fretboard->getTuneValue() > 1;
        down = _fretboard->getTuneValue() < Fretboard::LAST_FIRST_FRET;
    } else if (_state == State::Use && _currentFingering) {
        up = _currentType->getPrevFingering(_currentFingering)->firstFret() != _currentFingering->firstFret();
        down = _currentType->getNextFingering(_currentFingering)->firstFret() != _currentFingering->firstFret();
    }
    controls()->upButton()->setEnabled(up);
    controls()->downButton()->setEnabled(down);
    controls()->addFretsEvents({this, &Application::changeFirstFret});
}

// Remove belongs to the user's own fingerings and revert to the library's, so one of the two
// buttons is visible at a time. Revert does not depend on the state, so it can be pressed during
// an edit, and revertChord allows for that.
void Application::enableEditButtons() {
    const auto panel = controls();
    const bool own = _currentTone->isUserTone();
    const bool atRest = _state == State::Use && _currentFingering;
    panel->editButton()->setEnabled(atRest);
    panel->removeButton()->setVisible(own);
    panel->removeButton()->setEnabled(own && atRest);
    panel->revertButton()->setVisible(!own);
    panel->revertButton()->setEnabled(_currentFingering && _book.isChanged(*_currentFingering) && !own);
    panel->addEditEvents({this, &Application::editChord}, {this, &Application::removeChord});
    panel->addRevertEvents({this, &Application::revertChord});
}

// Strings take touches in Use, cells and markers in the other states. The draft goes even if the
// state stays the same. Buttons are not refreshed here; callers do that through updateControls or
// showChord.
void Application::setState(State state) {
    _state = state;
    _draft.reset();
    const bool drawing = state != State::Use;
    _fretboard->addStringEvents(!drawing, {this, &Application::onPlayString});
    _fretboard->addFingersEvents(drawing, {this, &Application::onAddFinger});
    _fretboard->addUsesEvents(drawing, {this, &Application::onAddUses});
}

// Browsing

void Application::choiceTone() {
    // Opening the tone list gives up a drawing at once, whereas the type and bass lists leave it
    // alone until onChangedChord reports a choice.
    _book.reloadUserTone();
    dialogButtons()->showTones(_book.library()->tones());
    dialogButtons()->setShow(true);
    setState(State::Use);
    updateControls();
}

void Application::choiceType() {
    dialogButtons()->showTypes(_currentTone->types());
    dialogButtons()->setShow(true);
}

void Application::choiceBass() {
    dialogButtons()->showBass(_book.basses());
    dialogButtons()->setShow(true);
}

void Application::onChangedChord() {
    setState(State::Use);
    const auto dialog = dialogButtons();
    const auto tone = dialog->currentTone();
    // For another tone, or the user tone, the dialog's type and bass are left aside and the tone
    // is shown from its start.
    if (tone->index() != _currentTone->index() || tone->isUserTone())
        return showAtOrTurnToFirstTone(_book.turnTo(tone->index()));

    const int typeIndex = dialog->currentType()->index();
    // Respelling before the comparison keeps the same note in its other spelling from passing as a
    // change of bass.
    const auto bass = chords::respell(dialog->currentBass(), _book.spelling());
    showAtOrTurnToFirstTone(bass == _book.bassOf(*tone) ? tone : _book.turnTo(tone->index(), bass), typeIndex);
}

void Application::changeFingering(Event& click) {
    if (!_currentFingering) return;
    const int step = click.currentTarget() == controls()->prevButton().get() ? -1 : +1;
    if (const auto next = _currentType->fingeringAt(_currentFingering->index() + step))
        showChord(_currentTone, _currentType, next);
}

void Application::changeFirstFret(Event& click) {
    // Up leads to lower frets: while adding at fret 5, it moves the window to 4.
    const bool up = click.currentTarget() == controls()->upButton().get();
    if (_state == State::Add) return moveAddWindow(up ? -1 : +1);
    if (!_currentFingering) return;
    showChord(
        _currentTone, _currentType,
        up ? _currentType->getPrevFingering(_currentFingering) : _currentType->getNextFingering(_currentFingering));
}

// The clicked button becomes selected and disabled, and the other is released, so the two exclude
// each other. This must happen before initializeChords, which reads the major button to choose the
// spelling.
void Application::changedMajor(Event& click) {
    for (const auto& button : {controls()->majorButton(), controls()->bemolButton()}) {
        button->setSelected(button.get() == click.currentTarget());
        button->setEnabled(!button->selected());
    }
    // A fingering that is being added stands after the last.
    const int position =
        _currentFingering ? _currentFingering->index() : static_cast<int>(_currentType->fingerings().size());
    setState(State::Use);
    initializeChords();
    // The place is found again by its indices, because the tones are taken afresh from the
    // reopened book.
    showAtOrTurnToFirstTone(_book.turnTo(_currentTone->index()), _currentType->index(), position);
}

// Drawing

void Application::startAdding(int firstFret) {
    setState(State::Add);
    // Made after setState, which would drop it, and before showChord, which displays it.
    _draft.emplace(firstFret);
    showChord(_book.userTone(), _book.userTone()->typeAt(0), nullptr);
}

void Application::moveAddWindow(int frets) {
    // Read first, because showChord writes the tone's name into the input. The new draft starts
    // empty of the fingers placed so far.
    const auto typed = controls()->chordNameInput()->text();
    startAdding(_fretboard->getTuneValue() + frets);
    setChordName(typed);
}

void Application::editChord() {
    setState(State::Edit);
    _draft.emplace(*_currentFingering);
    // The draft is a copy of the fingering already on the fretboard, so only the controls need
    // refreshing.
    updateControls();
}

void Application::onAddFinger(Event& click) {
    const auto cell = _fretboard->cellOf(click.currentTarget()).value();
    _draft->cycleFinger(cell.row, cell.position);
    const bool fretted = _draft->fingering().useAt(cell.position) == chords::StringUse::Fretted;
    // A marker takes no taps while its string is fretted, and takes them again once the finger is
    // cycled away.
    _fretboard->addUseEvents(cell.position, !fretted, {this, &Application::onAddUses});
    updateChords();
}

void Application::onAddUses(Event& click) {
    _draft->cycleUse(_fretboard->positionOfMarker(click.currentTarget()).value());
    updateChords();
}

// Each tap shows and plays the draft, and saving is possible only while it sounds.
void Application::updateChords() {
    showNewFingering();
    controls()->saveButton()->setEnabled(_draft->sounds());
}

void Application::onSaveChord() {
    const auto name = controls()->chordNameInput()->text();
    // An edited fingering keeps its index. An added one has none yet and takes the index that
    // saveOwn returns.
    auto index = _currentFingering ? std::optional(_currentFingering->index()) : std::nullopt;
    const bool saved = store("The fingering was not saved.", [&] {
        if (_currentTone->isUserTone()) {
            index = _book.saveOwn(_draft->fingering(), name, index);
        } else {
            _book.saveChange(_draft->fingering(), name);
        }
    });
    // After a failure the state, the draft and the typed name stay, so the user can try again.
    if (!saved) return;
    setState(State::Use);
    showAtOrTurnToFirstTone(_currentTone, _currentType->index(), *index);
}

void Application::removeChord() {
    // If this was the last own fingering, the screen turns to the first tone.
    if (store("The fingering was not removed.", [this] { _book.removeOwn(_currentFingering->index()); }))
        showAtOrTurnToFirstTone(_book.userTone());
}

void Application::revertChord() {
    if (!store("The fingering was not reverted.", [this] { _book.revertChange(*_currentFingering); })) return;
    // An edit goes on, but afresh: from the restored first fret, and with every marker taking taps again.
    _fretboard->showCurrentFrets(_currentFingering->firstFret());
    setState(_state);
    showChord(_currentTone, _currentType, _currentFingering);
}

// Lays one finger across the positions from `from` to `to`, both included, at the fret of the
// first. Frets count from 1 and rows from 0: with from 1, to 3 and fret 5 at position 1, the
// finger appears in row 4 at positions 1, 2 and 3. Nothing is drawn if `from` exceeds `to`.
void Application::addBarre(int finger, int from, int to, const std::vector<int>& frets) {
    for (int position = from; position <= to; ++position)
        _fretboard->showFinger({frets.at(from) - 1, position}, finger);
}

// Sound and exit

void Application::onPlayString(Event& touch) {
    _strings.pluck(_fretboard->stringIndexOf(touch.currentTarget()).value());
}

void Application::onSound() {
    TWSound::setEnabled(!TWSound::enabled());
}

void Application::onShowChords() {
    // A selected sound button means silence, as at start-up.
    TWSound::setEnabled(!controls()->soundButton()->selected());
    for (const auto& button : {controls()->toneButton(), controls()->typeButton(), controls()->bassButton()})
        button->setEnabled(true);
}

void Application::onClose() {
    // The exit comes half a second after the click. The callback captures nothing, so it does not
    // depend on this screen.
    Delay::wait(EXIT_DELAY_MILLISECONDS, [] { lifecycle().exit(); });
}

}  // namespace tw::app
