#pragma once

#include "components/core/TWComponentContainer.h"
#include "controls/buttons/ActionButton.h"
#include "controls/text/TWInput.h"

namespace tw::app {

/// The panel of the chord screen's controls, which the screen script builds. An accessor gives null for a control that
/// the script left out.
class AppControls : public TWComponentContainer {
public:
    static void describe(ClassBuilder<AppControls>& type);

    [[nodiscard]] Ref<ActionButton> toneButton() const { return button("toneButton"); }
    [[nodiscard]] Ref<ActionButton> typeButton() const { return button("typeButton"); }
    [[nodiscard]] Ref<ActionButton> bassButton() const { return button("bassButton"); }
    [[nodiscard]] Ref<ActionButton> prevButton() const { return button("prevButton"); }
    [[nodiscard]] Ref<ActionButton> nextButton() const { return button("nextButton"); }
    [[nodiscard]] Ref<ActionButton> upButton() const { return button("upButton"); }
    [[nodiscard]] Ref<ActionButton> downButton() const { return button("downButton"); }
    [[nodiscard]] Ref<ActionButton> majorButton() const { return button("majorButton"); }
    [[nodiscard]] Ref<ActionButton> bemolButton() const { return button("bemolButton"); }
    [[nodiscard]] Ref<ActionButton> addButton() const { return button("addButton"); }
    [[nodiscard]] Ref<ActionButton> editButton() const { return button("editButton"); }
    [[nodiscard]] Ref<ActionButton> saveButton() const { return button("saveButton"); }
    [[nodiscard]] Ref<ActionButton> removeButton() const { return button("removeButton"); }
    [[nodiscard]] Ref<ActionButton> revertButton() const { return button("revertButton"); }
    [[nodiscard]] Ref<ActionButton> soundButton() const { return button("soundButton"); }
    [[nodiscard]] Ref<ActionButton> playButton() const { return button("playButton"); }
    [[nodiscard]] Ref<ActionButton> exitButton() const { return button("exitButton"); }
    [[nodiscard]] Ref<ActionButton> rateButton() const { return button("rateButton"); }
    [[nodiscard]] Ref<ActionButton> fullButton() const { return button("fullButton"); }
    [[nodiscard]] Ref<ActionButton> tunerButton() const { return button("tunerButton"); }
    [[nodiscard]] Ref<TWInput> chordNameInput() const { return as<TWInput>(getElementByName("chordNameInput")); }
    [[nodiscard]] Ref<ActionButton> button(std::string_view name) const {
        return as<ActionButton>(getElementByName(name));
    }

    /// Attaches the handlers, and shows the speaker, the play button and any tuner button.
    void addEventsFull(const Listener& onAdd, const Listener& onTuner, const Listener& onSound, const Listener& onPlay);
    /// These attach a handler only to a button that is enabled now, so they must follow every change that may enable
    /// one.
    void addFretsEvents(const Listener& onUpOrDown);
    void addEditEvents(const Listener& onEdit, const Listener& onRemove);
    void addRevertEvents(const Listener& onRevert);

    /// Shows and enables, or hides and disables, the add, edit, remove and save buttons.
    void showEditControls(bool show);
};

}  // namespace tw::app
