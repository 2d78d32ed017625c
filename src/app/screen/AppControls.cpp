/*
 * Attaches click handlers to the chord screen's buttons and registers the panel's accessors as
 * named properties. addEventsFull serves the screen's start-up, while the other add methods run
 * again whenever the screen has set its buttons' enabled state. Application calls those from its
 * updateControls, so handlers and enabled state change together.
 */
#include "app/screen/AppControls.h"

#include "runtime/display/InputEvents.h"
#include "runtime/object/ClassBuilder.h"

namespace tw::app {
namespace {

// Takes no account of whether the button is enabled, unlike attachIfEnabled.
void attachAndShow(ActionButton& button, const Listener& onClick) {
    button.setVisible(true);
    button.addEventListener(MouseEvent::CLICK, onClick);
}

// Removing first keeps repeated calls from piling up handlers: after each call an enabled button
// holds this one once and a disabled button not at all. It relies on a listener built anew from
// the same object and method matching the earlier one.
void attachIfEnabled(ActionButton& button, const Listener& onClick) {
    button.removeEventListener(MouseEvent::CLICK, onClick);
    if (button.enabled()) button.addEventListener(MouseEvent::CLICK, onClick);
}

}  // namespace

void AppControls::describe(ClassBuilder<AppControls>& type) {
    type.extends<TWComponentContainer>();
    // Each property has the name that its accessor looks up, so property and element names must
    // change together.
    type.property("toneButton", &AppControls::toneButton);
    type.property("typeButton", &AppControls::typeButton);
    type.property("bassButton", &AppControls::bassButton);
    type.property("prevButton", &AppControls::prevButton);
    type.property("nextButton", &AppControls::nextButton);
    type.property("upButton", &AppControls::upButton);
    type.property("downButton", &AppControls::downButton);
    type.property("majorButton", &AppControls::majorButton);
    type.property("bemolButton", &AppControls::bemolButton);
    type.property("addButton", &AppControls::addButton);
    type.property("editButton", &AppControls::editButton);
    type.property("saveButton", &AppControls::saveButton);
    type.property("removeButton", &AppControls::removeButton);
    type.property("revertButton", &AppControls::revertButton);
    type.property("soundButton", &AppControls::soundButton);
    type.property("playButton", &AppControls::playButton);
    type.property("exitButton", &AppControls::exitButton);
    type.property("rateButton", &AppControls::rateButton);
    type.property("fullButton", &AppControls::fullButton);
    type.property("tunerButton", &AppControls::tunerButton);
    type.property("chordNameInput", &AppControls::chordNameInput);
    type.method("showEditControls", &AppControls::showEditControls);
}

void AppControls::addEventsFull(const Listener& onAdd, const Listener& onTuner, const Listener& onSound,
                                const Listener& onPlay) {
    addButton()->addEventListener(MouseEvent::CLICK, onAdd);
    // The tuner button alone is optional here; Application::checkElements insists on the add,
    // sound and play buttons.
    if (const auto tuner = tunerButton()) attachAndShow(*tuner, onTuner);
    attachAndShow(*soundButton(), onSound);
    attachAndShow(*playButton(), onPlay);
}

void AppControls::addFretsEvents(const Listener& onUpOrDown) {
    // Both buttons share a handler, which tells them apart by the event's current target.
    attachIfEnabled(*upButton(), onUpOrDown);
    attachIfEnabled(*downButton(), onUpOrDown);
}

void AppControls::addEditEvents(const Listener& onEdit, const Listener& onRemove) {
    attachIfEnabled(*editButton(), onEdit);
    attachIfEnabled(*removeButton(), onRemove);
}

void AppControls::addRevertEvents(const Listener& onRevert) {
    attachIfEnabled(*revertButton(), onRevert);
}

void AppControls::showEditControls(bool show) {
    for (const auto& control : {addButton(), editButton(), removeButton(), saveButton()}) control->setShow(show);
}

}  // namespace tw::app
