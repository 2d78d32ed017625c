/*
 * Puts a `ViewNavigatorBase` on the display list: stack operations are forwarded to it, while the
 * size and the clipping are worked out here. On first reaching the stage the navigator sizes
 * itself and only then has the base push the first view. If it has no size of its own by then, it
 * follows the stage until `setSize` is called.
 */
#include "controls/views/ViewNavigator.h"

#include <cmath>

#include "runtime/display/Stage.h"
#include "runtime/object/ClassBuilder.h"

namespace tw {

void ViewNavigator::describe(ClassBuilder<ViewNavigator>& type) {
    type.extends<Container>();
    type.constructor<Value, NamedValues, Value, Ref<IViewTransition>>(Values(4));
    type.property("length", &ViewNavigator::length);
    type.property("currentView", &ViewNavigator::currentView);
    type.property("firstView", &ViewNavigator::firstView, &ViewNavigator::setFirstView);
    type.property("firstViewProps", &ViewNavigator::firstViewProps, &ViewNavigator::setFirstViewProps);
    type.property("firstViewContext", &ViewNavigator::firstViewContext, &ViewNavigator::setFirstViewContext);
    type.property("firstViewTransition", &ViewNavigator::firstViewTransition, &ViewNavigator::setFirstViewTransition);
    type.property("transitionDuration", &ViewNavigator::transitionDuration, &ViewNavigator::setTransitionDuration);
    type.property("defaultTransition", &ViewNavigator::defaultTransition, &ViewNavigator::setDefaultTransition);
    type.method("pushView", &ViewNavigator::pushView, Values(3));
    type.method("replaceView", &ViewNavigator::replaceView, Values(3));
    type.method("popView", &ViewNavigator::popView, Values(1));
    type.method("popToFirstView", &ViewNavigator::popToFirstView, Values(1));
    type.method("popAll", &ViewNavigator::popAll, Values(1));
    type.method("setSize", &ViewNavigator::setSize);
}

ViewNavigator::ViewNavigator(Value firstView, NamedValues props, Value context, Ref<IViewTransition> transition)
    : _givenFirstView{std::move(firstView), std::move(props), std::move(context), std::move(transition)} {}

void ViewNavigator::construct() {
    Container::construct();
    // Before this line `_base` is null, so no member that forwards to it may be called. The given
    // first view is moved into the base, which holds it from here on.
    _base = make<ViewNavigatorBase>(share(*this), std::exchange(_givenFirstView, {}));
    addEventListener(ADDED_TO_STAGE, {this, &ViewNavigator::onFirstAddedToStage});
}

Ref<DisplayObject> ViewNavigator::pushView(const Value& view, const NamedValues& props, const Value& context,
                                           const Ref<IViewTransition>& transition) {
    return _base->pushView(view, props, context, transition);
}

Ref<DisplayObject> ViewNavigator::replaceView(const Value& view, const NamedValues& props, const Value& context,
                                              const Ref<IViewTransition>& transition) {
    return _base->replaceView(view, props, context, transition);
}

Ref<DisplayObject> ViewNavigator::popView(const Ref<IViewTransition>& transition) {
    return _base->popView(transition);
}

Ref<DisplayObject> ViewNavigator::popToFirstView(const Ref<IViewTransition>& transition) {
    return _base->popToFirstView(transition);
}

Ref<DisplayObject> ViewNavigator::popAll(const Ref<IViewTransition>& transition) {
    return _base->popAll(transition);
}

double ViewNavigator::width() const {
    // Each dimension falls back by itself: on the stage, with only a width of 300 set, the width
    // is 300 and the height is the stage's.
    if (_explicitWidth != 0) return _explicitWidth;
    return stage() ? stage()->stageWidth() : Container::width();
}

double ViewNavigator::height() const {
    if (_explicitHeight != 0) return _explicitHeight;
    return stage() ? stage()->stageHeight() : Container::height();
}

void ViewNavigator::setSize(double width, double height) {
    // NaN and infinity are stored as 0, so they read as not set and never reach the scroll
    // rectangle.
    _explicitWidth = std::isfinite(width) ? width : 0;
    _explicitHeight = std::isfinite(height) ? height : 0;
    // The free function, because the member `stage()` is null off the stage, where a size may be
    // set too.
    tw::stage().removeEventListener(Stage::RESIZE, {this, &ViewNavigator::resizeContent});
    resizeContent();
}

void ViewNavigator::onFirstAddedToStage() {
    // Taken off so that a later return to the stage does not push the first view again.
    removeEventListener(ADDED_TO_STAGE, {this, &ViewNavigator::onFirstAddedToStage});
    if (_explicitWidth == 0 && _explicitHeight == 0) {
        tw::stage().addEventListener(Stage::RESIZE, {this, &ViewNavigator::resizeContent});
    }
    // Done before the push, so that the first view enters a navigator that already has its size
    // and clip.
    resizeContent();
    _base->pushFirstView();
}

void ViewNavigator::resizeContent() {
    setScrollRect(Rect{0, 0, width(), height()});
    _base->resizeCurrentView();
}

}  // namespace tw
