/*
 * Sets a button up from an XML element and turns its clicks, or another chosen event, into
 * announcements of the call that the element describes. The call travels through the button's
 * data: configureCall stores it there, and announceCallOf reads it from the event's target. Plain
 * buttons announce from the listener, toggle buttons from toggleSelected.
 */
#include "controls/buttons/ActionButton.h"

#include "controls/buttons/FunctionCall.h"
#include "runtime/object/ClassBuilder.h"
#include "runtime/xml/Xml.h"
#include "services/locale/Lang.h"

namespace tw {

void ActionButton::describe(ClassBuilder<ActionButton>& type) {
    type.extends<TWButton>();
    type.property("action", &ActionButton::action, &ActionButton::setAction);
    type.method("configure", &ActionButton::configure);
}

void ActionButton::configure(Xml element) {
    if (!element) throw Error("The button " + name() + " was given no element to configure itself from");
    // Stored first, since both lambdas and the two configure helpers read the member.
    _element = std::move(element);
    const auto flag = [this](const char* key) { return _element->attribute(key) == "true"; };
    const auto number = [this](const char* key) { return parseNumber(_element->attribute(key)); };

    configureCall();
    setToggle(flag("toggle"));
    configureLabel();
    setUseHandCursor(flag("useHandCursor"));
    setAutosize(flag("autosize"));
    // Zero, a negative number or NaN fails the comparison and leaves the present limit alone.
    if (number("minWidth") > 0) setMinWidth(number("minWidth"));
    if (number("maxWidth") > 0) setMaxWidth(number("maxWidth"));
}

void ActionButton::configureCall() {
    if (!XMLFunctionCall::callParamsExists(_element)) return;
    setData(make<XMLFunctionCall>(_element));

    const Listener listener(this, &ActionButton::onCallEvent);
    // Must run while _callEvent still holds the former event's name; otherwise a button configured
    // twice would go on answering the old event too.
    removeEventListener(_callEvent, listener);
    _callEvent = _element->attribute("event");
    if (_callEvent.empty()) _callEvent = MouseEvent::CLICK;
    addEventListener(_callEvent, listener);
}

void ActionButton::configureLabel() {
    const std::string text = _element->attribute("label");
    if (const std::string key = _element->attribute("defaultLabel"); !key.empty()) {
        setDefaultLabel(key);
        setLabel(text);
    } else {
        // Without a default label the text serves as a key for Lang, or is shown as it is while
        // there is no Lang instance.
        setLabel(Lang::instance() ? Lang::lang(text) : text);
    }
}

void ActionButton::onCallEvent(Event& event) {
    // A toggle button announces in toggleSelected, so answering here as well would announce one
    // click twice.
    if (!toggle()) announceCallOf(event);
}

void ActionButton::toggleSelected(MouseEvent& event) {
    TWButton::toggleSelected(event);
    if (XMLFunctionCall::callParamsExists(_element)) announceCallOf(event);
}

void ActionButton::announceCallOf(const Event& event) {
    const auto* source = dynamic_cast<const TWButton*>(event.target());
    if (auto call = source ? source->data().as<FunctionCall>() : nullptr) {
        dispatchEvent(FunctionCallEvent(std::move(call)));
    }
}

}  // namespace tw
