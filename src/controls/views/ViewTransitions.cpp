/*
 * Swaps a hidden and a shown view on a navigator, either at once or with an animation for each.
 * The navigator is held weakly and looked up when a play begins. A slide asks again on each step
 * out whether its view has become current meanwhile. Where the old view is let go, its removal
 * comes first, then `onDestroy`, then `Event::COMPLETE`.
 */
#include "controls/views/ViewTransitions.h"

#include "controls/views/ViewNavigator.h"
#include "runtime/object/ClassBuilder.h"
#include "runtime/object/Error.h"
#include "runtime/time/Animation.h"

namespace tw {
namespace {

// Also false once the navigator is gone, so a slide then runs to its end and still calls
// `onDestroy`.
bool isCurrent(const Ref<DisplayObject>& view, const Weak<ViewNavigator>& navigator) {
    const auto owner = navigator.lock();
    return owner && owner->currentView() == view;
}

// Changes overlap, so another transition may have taken the view away already.
void dismiss(const Ref<DisplayObject>& view, const Ref<ViewNavigator>& navigator,
             const IViewTransition::OnDestroy& onDestroy) {
    if (view && navigator && view->parent() == navigator.get()) navigator->removeChild(view);
    // Called even if the view had been removed before or there was none.
    if (onDestroy) onDestroy();
}

}  // namespace

void IViewTransition::describe(ClassBuilder<IViewTransition>& type) {
    type.extends<EventDispatcher>();
    type.writeOnly("navigator", &IViewTransition::setNavigator);
    type.writeOnly("transitionDuration", &IViewTransition::setTransitionDuration);
}

// Throws both when no navigator was set and when the one set has been destroyed.
Ref<ViewNavigator> ViewTransition::navigator() const {
    auto navigator = _navigator.lock();
    if (!navigator) throw Error("A view transition can not play without a navigator");
    return navigator;
}

void ViewNoneTransition::describe(ClassBuilder<ViewNoneTransition>& type) {
    type.extends<IViewTransition>();
}

void ViewNoneTransition::play(const Ref<DisplayObject>& hideView, const Ref<DisplayObject>& showView,
                              ViewNavigatorAction, const OnDestroy& onDestroy) {
    // Looked up first, so that a missing navigator throws before any view is touched.
    const auto owner = navigator();
    dismiss(hideView, owner, onDestroy);
    if (showView) {
        showView->setX(0);
        owner->addChild(showView);
    }
    dispatchEvent(Event(Event::COMPLETE));
}

void ViewSlideTransition::describe(ClassBuilder<ViewSlideTransition>& type) {
    type.extends<IViewTransition>();
}

void ViewSlideTransition::play(const Ref<DisplayObject>& hideView, const Ref<DisplayObject>& showView,
                               ViewNavigatorAction action, const OnDestroy& onDestroy) {
    // On a navigator 320 wide, a push brings the new view from 320 to 0 and sends the old one to
    // -320. Any other action mirrors both.
    const double entrance = (action == ViewNavigatorAction::Push ? 1 : -1) * navigator()->width();
    if (hideView) slideOut(hideView, -entrance, onDestroy);
    if (showView) slideIn(showView, entrance);
}

void ViewSlideTransition::slideOut(const Ref<DisplayObject>& view, double toX, const OnDestroy& onDestroy) {
    const Weak<ViewNavigator> owner = navigator();
    // A view that is shown again while it slides out is moved by `slideIn`, and two animations
    // must not fight over its x.
    const auto move = [view, owner](double x) {
        if (!isCurrent(view, owner)) view->setX(x);
    };
    // `self` keeps the transition alive until the animation ends, while the weak `owner` does not
    // prolong the navigator's life.
    const auto end = [self = share(*this), view, owner, onDestroy] {
        if (!isCurrent(view, owner)) dismiss(view, owner.lock(), onDestroy);
        self->dispatchEvent(Event(Event::COMPLETE));
    };
    // Starts from the present x, so a view caught halfway through sliding in does not jump.
    Animation::run({view->x(), toX, seconds(), move, end});
}

void ViewSlideTransition::slideIn(const Ref<DisplayObject>& view, double fromX) {
    view->setX(fromX);
    view->setY(0);
    Animation::run({fromX, 0, seconds(), [view](double x) { view->setX(x); }, {}});
    navigator()->addChild(view);
}

}  // namespace tw
