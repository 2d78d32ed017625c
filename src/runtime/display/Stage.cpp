/*
 * Keeps the stage's size, orientation and focus, and redraws the parts of the screen that changed.
 * Setters and resizing record the new state before they send events, so listeners already see it.
 * Rendering surveys the damage, paints each damaged part into the screen's picture, presents those
 * parts and then trims the cache of art rasters. A change of colour or size marks the whole
 * picture for redrawing.
 */
#include "runtime/display/Stage.h"

#include <utility>

#include "runtime/Host.h"
#include "runtime/Runtime.h"
#include "runtime/display/ArtCache.h"
#include "runtime/display/DamageSurvey.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Painter.h"
#include "runtime/display/Raster.h"
#include "runtime/object/ClassBuilder.h"

namespace tw {
namespace {

/// The rasters of vector art may take as much memory as this many screens: enough for a page and a dialog over it.
constexpr std::size_t CACHED_SCREENS = 4;

struct ProgramStage {
    Ref<Stage> stage = make<Stage>(Runtime::current().host().screen());
};

}  // namespace

Stage::Stage(Screen& screen) : _screen(screen), _stageWidth(screen.width()), _stageHeight(screen.height()) {
    _announcedOnStage = true;
}

void Stage::describe(ClassBuilder<Stage>& type) {
    type.extends<Container>();
    type.property("stageWidth", &Stage::stageWidth);
    type.property("stageHeight", &Stage::stageHeight);
    type.property("color", &Stage::color, &Stage::setColor);
    type.property("align", &Stage::align, &Stage::setAlign);
    type.property("scaleMode", &Stage::scaleMode, &Stage::setScaleMode);
    type.property("aspectRatio", &Stage::aspectRatio, &Stage::setAspectRatio);
    type.property("orientation", &Stage::orientation, &Stage::setOrientation);
    type.property("deviceOrientation", &Stage::deviceOrientation);
    type.property("touchMode", &Stage::touchMode, &Stage::setTouchMode);
    type.property("focus", &Stage::focus, &Stage::setFocus);
}

void Stage::setColor(std::uint32_t color) {
    // Or-ing keeps a full redraw that is already pending when the colour stays the same.
    _exposed |= std::exchange(_color, color) != color;
}

void Stage::setOrientation(Orientation orientation) {
    if (orientation == _orientation || orientation == Orientation::Unknown) return;
    const Orientation before = std::exchange(_orientation, orientation);
    dispatchEvent(OrientationEvent(OrientationEvent::ORIENTATION_CHANGE, before, orientation));
}

void Stage::turnDevice(Orientation orientation) {
    // Recorded even if a listener then prevents the stage from following.
    _deviceOrientation = orientation;
    if (orientation == _orientation) return;
    if (dispatchEvent(OrientationEvent(OrientationEvent::ORIENTATION_CHANGING, _orientation, orientation))) {
        setOrientation(orientation);
    }
}

void Stage::resize(int width, int height) {
    if (width == _stageWidth && height == _stageHeight) return;
    _stageWidth = width;
    _stageHeight = height;
    _exposed = true;
    dispatchEvent(Event(RESIZE));
}

void Stage::setFocus(Ref<DisplayObject> object) {
    // An object that is off the stage or leaving it counts as no focus.
    if (object && !keeps(*object)) object = nullptr;
    const auto previous = focus();
    if (object == previous) return;
    _focus = object;
    if (previous) {
        FocusEvent event(FocusEvent::FOCUS_OUT, object);
        deliver(*previous, event);
    }
    // A listener to the focus-out event may have moved the focus again; then this object no longer
    // gets its focus-in event.
    if (object && object == focus()) {
        FocusEvent event(FocusEvent::FOCUS_IN, previous);
        deliver(*object, event);
    }
}

bool Stage::keeps(const DisplayObject& object) const {
    // Climbs the parents until it meets this stage; one leaving ancestor is enough to fail.
    return &object == this || (!object._leaving && object.parent() && keeps(*object.parent()));
}

void Stage::deliver(DisplayObject& target, Event& event) {
    // The target's own handling comes after the listeners, and only if the dispatch returns true.
    if (target.dispatchEvent(event)) target.handleInput(event);
}

void Stage::render() {
    if (!_exposed && !_dirty && !_dirtyWithin) return;
    const PixelBuffer picture = _screen.picture();
    // Returns before the exposed flag is cleared, so a full redraw stays pending until there is a
    // picture.
    if (!picture.pixels) return;
    const Rect whole{0, 0, static_cast<double>(picture.width), static_cast<double>(picture.height)};
    DamageSurvey damage(whole);
    if (_exposed) damage.add(whole);
    _exposed = false;
    damage.visit(*this);
    if (damage.parts().empty()) return;

    // The temporary raster is gone, and its drawing flushed, before the parts are presented.
    Raster(picture).paint({}, [&](cairo_t* context) {
        for (const Rect& part : damage.parts()) Painter::paintStage(*this, {context, {}, 1, whole}, part);
    });
    _screen.present(damage.parts());
    // For a picture of 800 by 600 the limit is 4 * 4 * 480000 = 7680000 bytes. The product starts
    // with a `std::size_t`, so it isn't computed in `int`.
    programState<ArtCache>().trim(CACHED_SCREENS * sizeof(std::uint32_t) * picture.width * picture.height);
}

void Stage::rehearse(const DisplayObject& object) {
    if (!_screen.isWatched()) return;
    const Rect whole{0, 0, static_cast<double>(_stageWidth), static_cast<double>(_stageHeight)};
    // One pixel is enough to supply a context. The canvas still has the object's real placement
    // and the full stage as its window, so vector art is rasterised at the size it will be shown;
    // art wholly outside that window is skipped.
    Raster(1, 1).paint({}, [&](cairo_t* context) {
        Painter::paintAlone(object, {context, object.globalPlacement(), 1, whole});
    });
}

Stage& stage() {
    return *programState<ProgramStage>().stage;
}

}  // namespace tw
