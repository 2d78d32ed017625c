/*
 * Derives a logical size and scale from the stage's size whenever they are read, and tells
 * listeners when a resize starts, goes on and rests. A stage resize enters at `onResize`, which
 * restarts a one-shot timer while the size keeps changing; `resizeUpdate` instead schedules a stop
 * a few frames ahead. Both paths end in `onResizeStop`, which rescales the style sheet, informs
 * listeners and then reports to host and log. `_last` holds the size to compare with, `_beforeRun`
 * the one a run began from.
 */
#include "services/resolution/Resolution.h"

#include <algorithm>

#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"
#include "runtime/object/ClassBuilder.h"
#include "runtime/time/Loop.h"
#include "runtime/time/Timer.h"
#include "services/delay/Frame.h"
#include "services/logging/TWLog.h"
#include "services/network/External.h"
#include "services/network/ExternalProtocol.h"
#include "services/resolution/ResolutionAlignment.h"
#include "services/time/TimeTracer.h"
#include "services/tools/ICursor.h"

namespace tw {
namespace {

constexpr int UPDATE_FRAMES = 3;
/// The stopwatch slots of the work at a stop, and of what its listeners may measure.
constexpr int STOP_SLOT = 8;
constexpr int LISTENER_SLOT = 9;

struct Services {
    std::vector<Ref<ResolutionInstance>> instances;
};

bool isResolutionEvent(std::string_view type) {
    return type == ResolutionEvent::RESIZE || type == ResolutionEvent::WINDOW_RESIZE ||
           type == ResolutionEvent::RESIZE_START || type == ResolutionEvent::RESIZE_STOP ||
           type == ResolutionEvent::FULL_SCREEN;
}

// The upper bound is applied last, so it wins a conflict: a length of 500 with a minimum of 900
// and a maximum of 800 gives 800.
double bounded(double length, double min, double max) {
    length = std::max(length, min);
    return max > 0 ? std::min(length, max) : length;
}

std::string textOf(Size size) {
    return "[" + formatNumber(size.width) + "," + formatNumber(size.height) + "]";
}

}  // namespace

void ResolutionInstance::describe(ClassBuilder<ResolutionInstance>& type) {
    type.field("stage", &ResolutionInstance::stage);
    type.field("resolution", &ResolutionInstance::resolution);
}

// Adds an entry on every call, without looking for an earlier one. After a second call for the
// same stage, `instance` still finds the first service.
Ref<Resolution> Resolution::init(Stage& stage) {
    const auto entry = make<ResolutionInstance>();
    entry->stage = share(stage);
    entry->resolution = make<Resolution>(stage);
    programState<Services>().instances.push_back(entry);
    return entry->resolution;
}

Ref<Resolution> Resolution::instance(const Stage& stage) {
    for (const auto& entry : programState<Services>().instances) {
        // An entry whose stage is gone locks to null and so can't match, even if a new stage has
        // the same address.
        if (entry->stage.lock().get() == &stage) return entry->resolution;
    }
    return nullptr;
}

void Resolution::describe(ClassBuilder<Resolution>& type) {
    type.extends<EventDispatcher>();
    type.staticMethod("instance", &Resolution::instance);
    type.property("stage", &Resolution::stage);
    type.property("width", &Resolution::width);
    type.property("height", &Resolution::height);
    type.property("constrainWidth", &Resolution::constrainWidth);
    type.property("constrainHeight", &Resolution::constrainHeight);
    type.property("scaleX", &Resolution::scaleX);
    type.property("scaleY", &Resolution::scaleY);
    type.property("enabled", &Resolution::enabled, &Resolution::setEnabled);
    type.property("constrain", &Resolution::constrain, &Resolution::setConstrain);
    type.property("wide", &Resolution::wide, &Resolution::setWide);
    type.property("lock", &Resolution::lock, &Resolution::setLock);
    type.property("defaultWidth", &Resolution::defaultWidth, &Resolution::setDefaultWidth);
    type.property("defaultHeight", &Resolution::defaultHeight, &Resolution::setDefaultHeight);
    type.property("minWidth", &Resolution::minWidth, &Resolution::setMinWidth);
    type.property("minHeight", &Resolution::minHeight, &Resolution::setMinHeight);
    type.property("maxWidth", &Resolution::maxWidth, &Resolution::setMaxWidth);
    type.property("maxHeight", &Resolution::maxHeight, &Resolution::setMaxHeight);
    type.property("alignment", &Resolution::alignment, &Resolution::setAlignment);
    type.property("styleSheet", &Resolution::styleSheet, &Resolution::setStyleSheet);
    type.property("cursor", &Resolution::cursor, &Resolution::setCursor);
    type.method("resizeUpdate", &Resolution::resizeUpdate);
}

void Resolution::construct() {
    EventDispatcher::construct();
    // Subscribes on the stage directly, not through the service's own `addEventListener`. The
    // listener is thus not in `_events`, and `removeEvents` leaves it in place.
    _stage.addEventListener(Stage::RESIZE, {this, &Resolution::onResize});
    _dragTimer = make<Timer>(STOP_MILLISECONDS, 1);
    _dragTimer->addEventListener(Event::COMPLETE, {this, &Resolution::onResizeStop});
    _alignment = make<ResolutionAlignment>(*this);
}

void Resolution::notify(const Listener& listener, Event& event) {
    loop().guard([&] { listener(event); });
}

// The minimum also limits the scale. With a minimum width of 400 against a design width of 800 it
// doesn't fall below 0.5, even when the constrained scale comes from a smaller height ratio.
double Resolution::scaleX() const {
    return std::max(scales().width, _min.width / _default.width);
}

double Resolution::scaleY() const {
    return std::max(scales().height, _min.height / _default.height);
}

void Resolution::setWide(bool wide) {
    _wide = wide;
    resizeUpdate();
}

void Resolution::setLock(bool lock) {
    // Must come before `_lock` changes: once locked, `size` returns `_locked` itself, so a new
    // lock would keep a stale size. For the same reason, locking twice keeps the first size.
    _locked = size();
    _lock = lock;
}

Size Resolution::size() const {
    const Size stage = stageSize();
    if (!_constrain) return settle(stage);
    // Wide, a stage of 1000 by 900 gives 1000 by 750, while one of 1600 by 900 stays whole, as 900
    // is below 1200.
    return settle(_wide ? Size{stage.width, std::min(stage.height, stage.width / 4 * 3)} : letterBox());
}

Size Resolution::stageSize() const {
    return {static_cast<double>(_stage.stageWidth()), static_cast<double>(_stage.stageHeight())};
}

// The largest area with the design's proportions that fits the stage. For 1600 by 900 and a design
// of 800 by 600 the ratios are 2 and 1.5; the smaller one rules, which gives 1200 by 900.
Size Resolution::letterBox() const {
    const Size stage = stageSize();
    const double across = stage.width / _default.width;
    const double down = stage.height / _default.height;
    return {across < down ? stage.width : _default.width * down,
            down < across ? stage.height : _default.height * across};
}

// The order sets the priority: being off beats the lock, and the lock beats the bounds, so bounds
// changed later don't touch a locked size.
Size Resolution::settle(Size area) const {
    if (!_enabled) return _default;
    if (_lock) return _locked;
    return {bounded(area.width, _min.width, _max.width), bounded(area.height, _min.height, _max.height)};
}

Size Resolution::scales() const {
    // Uses the settled size, not the stage's, so both ratios are 1 while the service is off.
    const double across = width() / _default.width;
    const double down = height() / _default.height;
    const double smaller = std::min(across, down);
    return _constrain ? Size{smaller, smaller} : Size{across, down};
}

void Resolution::addEventListener(std::string_view type, const Listener& listener, ListenerOptions options) {
    if (isResolutionEvent(type)) {
        EventDispatcher::addEventListener(type, listener, options);
    } else {
        _stage.addEventListener(type, listener, options);
    }
    const Registration added{std::string(type), listener, options.capture};
    // Keeps one record for a repeated registration and drops those whose listener has expired, so
    // the list doesn't grow with dead entries.
    std::erase_if(_events, [&](const Registration& known) { return known == added || known.listener.expired(); });
    _events.push_back(added);
}

void Resolution::removeEventListener(std::string_view type, const Listener& listener, bool capture) {
    if (isResolutionEvent(type)) {
        EventDispatcher::removeEventListener(type, listener, capture);
    } else {
        _stage.removeEventListener(type, listener, capture);
    }
    std::erase(_events, Registration{std::string(type), listener, capture});
}

void Resolution::removeEvents() {
    // The list is moved out first, because `removeEventListener` erases from `_events` and would
    // invalidate a loop over it.
    for (const auto& known : std::exchange(_events, {})) removeEventListener(known.type, known.listener, known.capture);
}

// Repeated calls give one stop, counted from the last of them. During a run the timer will bring
// the stop anyway, so only `_last` is refreshed and `_beforeRun` keeps the size from the run's
// start.
void Resolution::resizeUpdate() {
    const Size before = std::exchange(_last, size());
    cancelScheduledStop();
    if (_dragTimer->running()) return;
    _beforeRun = before;
    _resizeDelay = Frame::wait(UPDATE_FRAMES, callbackTo(*this, &Resolution::onResizeStop));
}

void Resolution::onResize() {
    if (!_enabled) return;
    if (hasChanged()) {
        if (!_dragTimer->running()) {
            // `_last` still holds the size from before this resize, as it is updated only after
            // these events.
            _beforeRun = _last;
            dispatchEvent(ResolutionEvent(ResolutionEvent::RESIZE_START));
        }
        dispatchEvent(ResolutionEvent(ResolutionEvent::RESIZE));
        // Restarts the quiet time: with changes at 0, 150 and 300 milliseconds, the stop comes at
        // about 500.
        _dragTimer->reset();
        _dragTimer->start();
    }
    _last = size();
    dispatchEvent(ResolutionEvent(ResolutionEvent::WINDOW_RESIZE));
}

void Resolution::onResizeStop() {
    if (!_enabled) return;
    // Either path may have led here, so both the scheduled wait and the timer are ended, lest the
    // other bring a second stop.
    cancelScheduledStop();
    _dragTimer->stop();

    TimeTracer::dropCalculate(LISTENER_SLOT);
    TimeTracer::dropCalculate(STOP_SLOT);
    TimeTracer::calculateStart(STOP_SLOT);
    // Goes before the event, so that listeners which measure text find the new formats.
    if (_styleSheet) _styleSheet->setScale(scaleY());
    dispatchEvent(ResolutionEvent(ResolutionEvent::RESIZE_STOP));
    reportStop();
    TimeTracer::calculateStop(STOP_SLOT);
}

bool Resolution::hasChanged() const {
    if (_constrain && !_wide) return width() != _last.width && height() != _last.height;
    return size() != _last;
}

void Resolution::cancelScheduledStop() {
    // The member is emptied before the wait is destroyed, and with nothing scheduled this does
    // nothing.
    if (const auto wait = std::exchange(_resizeDelay, nullptr)) wait->destructor();
}

void Resolution::reportStop() {
    External::call(ExternalProtocol::WINDOW_SIZE, {width(), height()});
    TWLog::info("from" + textOf(_beforeRun) + " to" + textOf(size()) + " scaleY[" + formatNumber(scaleY()) + "]",
                share(*this));
}

}  // namespace tw
