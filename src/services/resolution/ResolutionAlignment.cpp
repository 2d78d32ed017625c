/*
 * Places the application on the stage by what is left over between the stage and the logical area.
 * Once constructed, it runs align on the stage's RESIZE and on the resolution's RESIZE_STOP, and
 * align takes its point from windowPosition. The setters only store their text, so a changed side
 * shows at the next align.
 */
#include "services/resolution/ResolutionAlignment.h"

#include <algorithm>

#include "runtime/display/Stage.h"
#include "runtime/object/ClassBuilder.h"
#include "services/resolution/Resolution.h"

namespace tw {
namespace {

// With a stage 1000 wide and an area 800 wide, 200 is spare: 0 at the start, 200 at the end, 100
// when centred. A negative spare gives 0, so an area larger than the stage overflows at its far
// side.
double offsetIn(double spare, bool atStart, bool atEnd) {
    if (atStart) return 0;
    return std::max(0, toInt32(atEnd ? spare : spare / 2));
}

}  // namespace

ResolutionAlignment::ResolutionAlignment(Resolution& resolution) : _resolution(share(resolution)) {}

void ResolutionAlignment::describe(ClassBuilder<ResolutionAlignment>& type) {
    type.property("vertical", &ResolutionAlignment::vertical, &ResolutionAlignment::setVertical);
    type.property("horizontal", &ResolutionAlignment::horizontal, &ResolutionAlignment::setHorizontal);
    type.property("windowPosition", &ResolutionAlignment::windowPosition);
    type.method("align", &ResolutionAlignment::align);
}

void ResolutionAlignment::construct() {
    Object::construct();
    const auto resolution = _resolution.lock();
    resolution->stage().addEventListener(Stage::RESIZE, {this, &ResolutionAlignment::align});
    resolution->addEventListener(ResolutionEvent::RESIZE_STOP, {this, &ResolutionAlignment::align});
}

Point ResolutionAlignment::windowPosition() const {
    const auto resolution = _resolution.lock();
    if (!resolution) return {};
    const Stage& stage = resolution->stage();
    return {offsetIn(stage.stageWidth() - resolution->width(), _horizontal == LEFT, _horizontal == RIGHT),
            offsetIn(stage.stageHeight() - resolution->height(), _vertical == TOP, _vertical == BOTTOM)};
}

void ResolutionAlignment::align() {
    const auto resolution = _resolution.lock();
    if (!resolution || !resolution->constrain() || resolution->stage().numChildren() == 0) return;
    const auto application = resolution->stage().getChildAt(0);
    const Point position = windowPosition();
    application->setX(position.x);
    application->setY(position.y);
}

}  // namespace tw
