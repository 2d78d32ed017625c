/*
 * Gives a display container a size that is set from outside, and keeps its layout and its link to
 * the resolution service in step. A changed size ends up in `setSize`, which stores both numbers
 * and calls `drawLayout` to fit the layout and send the resize event. From `construct` on, two
 * stage listeners take turns: arrival hooks up the service and waits for removal, removal unhooks
 * it and waits for the next arrival. `destructor` ends that cycle.
 */
#include "components/core/TWComponent.h"

#include <utility>

#include "builder/XMLPropertiesProcessor.h"
#include "runtime/display/Stage.h"
#include "runtime/object/ClassBuilder.h"
#include "runtime/xml/Xml.h"
#include "services/resolution/Resolution.h"

namespace tw {
namespace {

constexpr std::string_view RESOLUTION_EVENTS[] = {ResolutionEvent::RESIZE, ResolutionEvent::RESIZE_START,
                                                  ResolutionEvent::RESIZE_STOP};

// The range includes its lower end but not its upper: 1 to 2 admits 1 and 1.99, not 2. Two zeros
// mean no limit, and a maximum below the minimum means no upper limit, so 1.5 and 0 admit every
// scale from 1.5 up. Equal values other than zero admit nothing.
bool admits(const XmlNode& data, double scale) {
    const double min = parseNumber(data.attribute("minScale"));
    const double max = parseNumber(data.attribute("maxScale"));
    return (min == 0 && max == 0) || (scale >= min && (scale < max || max < min));
}

}  // namespace

void TWComponent::describe(ClassBuilder<TWComponent>& type) {
    type.extends<Container>();
    type.property("resolution", &TWComponent::resolution);
    type.method("setSize", &TWComponent::setSize);
    type.method("draw", &TWComponent::draw);
    type.method("updateTheme", &TWComponent::updateTheme);
    type.method("isLayoutEnabled", &TWComponent::isLayoutEnabled);
    type.method("removeEvents", &TWComponent::removeEvents);
    type.method("destructor", &TWComponent::destructor);
}

void TWComponent::construct() {
    Container::construct();
    configurate();
    addEventListener(ADDED_TO_STAGE, {this, &TWComponent::eventListenerAddedToStage});
}

void TWComponent::setWidth(double width) {
    if (width != _width) setSize(width, _height);
}

void TWComponent::setHeight(double height) {
    if (height != _height) setSize(_width, height);
}

void TWComponent::setSize(double width, double height) {
    if (width == _width && height == _height) return;
    // Both sizes are stored before `drawLayout` runs, so listeners to the resize event already
    // read the new ones.
    _width = width;
    _height = height;
    drawLayout();
}

void TWComponent::drawLayout() {
    // The layout gets whole numbers, while `width` and `height` keep any fraction.
    if (_layout) _layout->inscribe(toInt32(_width), toInt32(_height));
    dispatchEvent(TWEvent(TWEvent::RESIZE));
}

void TWComponent::updateTheme(const std::string& theme) {
    for (int i = 0; i < numChildren(); ++i) {
        // A child that takes no theme is passed over together with whatever it contains.
        if (const auto themed = as<ITWThemeComponent>(getChildAt(i))) themed->updateTheme(theme);
    }
}

bool TWComponent::isLayoutEnabled(const TreeLayout& layout) {
    const Xml data = fromValue<Xml>(layout.data());
    if (!data) return true;
    // Off the stage the scale counts as 1. A node that is refused here leaves the component's
    // properties untouched.
    if (!admits(*data, resolution() ? resolution()->scaleY() : 1)) return false;
    XMLPropertiesProcessor::process(data, *this, true);
    return true;
}

void TWComponent::eventListenerAddedToStage(Event&) {
    // Each stage handler removes itself and adds its counterpart, so just one of the two waits at
    // a time.
    removeEventListener(ADDED_TO_STAGE, {this, &TWComponent::eventListenerAddedToStage});
    if (const auto service = stage() ? Resolution::instance(*stage()) : nullptr) {
        _resolution = service;
        for (const auto type : RESOLUTION_EVENTS)
            service->addEventListener(type, {this, &TWComponent::eventListenerResolution});
    }
    addEventListener(REMOVED_FROM_STAGE, {this, &TWComponent::eventListenerRemovedFromStage});
}

void TWComponent::eventListenerRemovedFromStage(Event&) {
    removeEventListener(REMOVED_FROM_STAGE, {this, &TWComponent::eventListenerRemovedFromStage});
    leaveResolution();
    addEventListener(ADDED_TO_STAGE, {this, &TWComponent::eventListenerAddedToStage});
}

void TWComponent::leaveResolution() {
    // The field is emptied first, so a second call finds nothing to do. The lock also yields null
    // when the service has already gone.
    if (const auto service = std::exchange(_resolution, {}).lock()) {
        for (const auto type : RESOLUTION_EVENTS)
            service->removeEventListener(type, {this, &TWComponent::eventListenerResolution});
    }
}

void TWComponent::destructor() {
    if (const auto layout = std::exchange(_layout, nullptr)) layout->destructor();
    // This has to happen here, because `removeEvents` also drops the stage listener that would
    // otherwise leave the service on removal.
    leaveResolution();
    removeEvents();
    while (numChildren() > 0) {
        const auto child = getChildAt(0);
        if (const auto destructible = as<IDestructor>(child)) destructible->destructor();
        // The child's own teardown may already have taken it out of this container, hence the
        // check. Index 0 is read afresh each time round.
        if (child->parent() == this) removeChild(child);
    }
}

}  // namespace tw
