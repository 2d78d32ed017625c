#pragma once

#include "controls/buttons/TWButton.h"

namespace tw {

/// The button that screens are built from. It can configure itself from an element, and then announces the call that
/// the element names with a `FunctionCallEvent`.
class ActionButton : public TWButton, public IActionButton {
public:
    static void describe(ClassBuilder<ActionButton>& type);

    /// Reads the attributes "func", "args", "event", "toggle", "label", "defaultLabel", "useHandCursor", "autosize",
    /// "minWidth" and "maxWidth". The call is kept in `data`. Throws for null.
    void configure(Xml element);

    const std::string& action() const override { return _action; }
    void setAction(const std::string& action) override { _action = action; }

protected:
    void toggleSelected(MouseEvent& event) override;

private:
    void configureCall();
    void configureLabel();
    void onCallEvent(Event& event);
    void announceCallOf(const Event& event);

    Xml _element;
    std::string _callEvent;
    std::string _action;
};

}  // namespace tw
