/*
 * Makes the splash graphic from its class, stretches it to the given size and drops it when the
 * splash leaves the stage.
 */
#include "app/editions/Saver.h"

#include <utility>

#include "runtime/object/Class.h"
#include "runtime/object/Error.h"

namespace tw::app {

void Saver::construct() {
    Container::construct();
    _graphic = _graphicClass->create().as<Container>();
    if (!_graphic) throw Error("The splash " + _graphicClass->toString() + " is no display container");
    drawLayout();
    addChild(_graphic);
    addEventListener(REMOVED_FROM_STAGE, {this, &Saver::onRemovedFromStage});
}

void Saver::drawLayout() {
    // There is no graphic before construction or after removal, and a call then does nothing.
    if (!_graphic) return;
    _graphic->setX(0);
    _graphic->setY(0);
    _graphic->setWidth(_width);
    _graphic->setHeight(_height);
}

void Saver::onRemovedFromStage() {
    removeEventListener(REMOVED_FROM_STAGE, {this, &Saver::onRemovedFromStage});
    // The field is already null when removeChild runs.
    removeChild(std::exchange(_graphic, nullptr));
    _graphicClass.reset();
}

}  // namespace tw::app
