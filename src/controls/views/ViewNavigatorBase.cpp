/*
 * Keeps the stack of view references and carries out each change in the same steps: announce it,
 * alter the stack, play a transition. Listeners are asked while the old view is still on top, and
 * a refusal ends the change there. The stack holds references rather than views, so a hidden view
 * can be destroyed and made again when it returns. Tearing down is left to the transition, which
 * is handed a function for it.
 */
#include "controls/views/ViewNavigatorBase.h"

#include "controls/views/IView.h"
#include "controls/views/ViewNavigator.h"
#include "controls/views/ViewReference.h"
#include "runtime/object/Error.h"

namespace tw {

using Action = ViewNavigatorAction;

ViewNavigatorBase::ViewNavigatorBase(Weak<ViewNavigator> parent, FirstView first)
    : _parent(std::move(parent)), _first(std::move(first)) {}

void ViewNavigatorBase::construct() {
    Object::construct();
    if (!_first.transition) _first.transition = make<ViewNoneTransition>();
    _defaultTransition = make<ViewSlideTransition>();
    _defaultTransition->addEventListener(Event::COMPLETE, {this, &ViewNavigatorBase::onSlideComplete});
}

void ViewNavigatorBase::pushFirstView() {
    if (!_first.view.isNone()) pushView(_first.view, _first.props, _first.context, _first.transition);
}

Ref<DisplayObject> ViewNavigatorBase::pushView(const Value& view, const NamedValues& props, const Value& context,
                                               const Ref<IViewTransition>& transition) {
    return push(Action::Push, std::make_shared<ViewReference>(_parent, view, props, context), transition);
}

Ref<DisplayObject> ViewNavigatorBase::replaceView(const Value& view, const NamedValues& props, const Value& context,
                                                  const Ref<IViewTransition>& transition) {
    // Checked before there is a reference, so that an empty stack does not make a view for
    // nothing.
    if (_stack.empty()) return nullptr;
    return push(Action::Replace, std::make_shared<ViewReference>(_parent, view, props, context), transition);
}

Ref<DisplayObject> ViewNavigatorBase::popView(const Ref<IViewTransition>& transition) {
    return _stack.empty() ? nullptr : pop(Action::Pop, _stack.size() - 1, transition);
}

Ref<DisplayObject> ViewNavigatorBase::popToFirstView(const Ref<IViewTransition>& transition) {
    // With a single view the first is already on top. The 1 is the number of references that stay.
    return _stack.size() < 2 ? nullptr : pop(Action::PopToFirst, 1, transition);
}

Ref<DisplayObject> ViewNavigatorBase::popAll(const Ref<IViewTransition>& transition) {
    return _stack.empty() ? nullptr : pop(Action::PopAll, 0, transition);
}

Ref<DisplayObject> ViewNavigatorBase::currentView() const {
    return _stack.empty() ? nullptr : _stack.back()->instance();
}

void ViewNavigatorBase::resizeCurrentView() const {
    if (const auto view = as<IView>(currentView())) view->resize();
}

void ViewNavigatorBase::setTransitionDuration(double seconds) {
    _transitionDuration = seconds;
    _defaultTransition->setTransitionDuration(seconds);
}

void ViewNavigatorBase::setDefaultTransition(const Ref<IViewTransition>& transition) {
    // A null transition falls back on this one, so without it there would be nothing to play a
    // change.
    if (!transition) throw Error("A view navigator needs a default transition");
    _defaultTransition = transition;
}

bool ViewNavigatorBase::mayChange(Action action, const Ref<DisplayObject>& newView) const {
    return _parent.lock()->dispatchEvent(
        ViewNavigatorEvent(ViewNavigatorEvent::VIEW_CHANGING, action, currentView(), newView));
}

Ref<DisplayObject> ViewNavigatorBase::push(Action action, const Ref<ViewReference>& next,
                                           const Ref<IViewTransition>& transition) {
    // Fetched before the listeners are asked, because the event carries the new view.
    auto view = next->instance();
    if (!mayChange(action, view)) return nullptr;

    // Read after the announcement, since a listener may have navigated and changed the top, or
    // emptied the stack.
    const auto covered = top();
    if (covered && action == Action::Replace) _stack.pop_back();
    _stack.push_back(next);
    // A replacement plays as a push. `covered` keeps the removed reference alive for it.
    applyTransition(transition, covered, Action::Push);
    return view;
}

Ref<DisplayObject> ViewNavigatorBase::pop(Action action, std::size_t remaining,
                                          const Ref<IViewTransition>& transition) {
    const auto popped = top();
    auto view = popped->instance();
    // `remaining` is a count, so the view to return to is one below it: a pop from three views
    // leaves two and announces `_stack[1]`.
    const bool allowed = mayChange(action, remaining > 0 ? _stack[remaining - 1]->instance() : nullptr);
    // A listener that navigated by itself has overtaken this change.
    if (!allowed || top() != popped) return nullptr;

    _stack.resize(remaining);
    // Stored before the returning view is resized and the transition starts, so that code run by
    // either finds the values of this pop.
    _poppedViewContext = popped->context();
    const auto returning = as<IView>(view);
    _poppedViewReturnedObject = returning ? returning->viewReturnObject() : Value();
    // While it was covered, the returning view was not told of a new size, since only the current
    // view is.
    resizeCurrentView();
    applyTransition(transition, popped, Action::Pop);
    return view;
}

void ViewNavigatorBase::applyTransition(const Ref<IViewTransition>& transition, const Ref<ViewReference>& hidden,
                                        Action action) {
    const auto player = transition ? transition : _defaultTransition;
    player->setNavigator(_parent.lock());
    player->play(hidden ? hidden->instance() : nullptr, currentView(), action, destroyerOf(hidden));
}

IViewTransition::OnDestroy ViewNavigatorBase::destroyerOf(const Ref<ViewReference>& hidden) const {
    const auto object = hidden ? hidden->instance() : nullptr;
    const auto view = as<IView>(object);
    if (!view || view->destructionPolicy() != ViewDestructionPolicy::Auto) return {};
    // By the time that the transition ends, the view may be current again, or have been destroyed and made anew.
    return [hidden, object, parent = _parent] {
        const auto navigator = parent.lock();
        // With the navigator gone no view counts as current, so the hidden one is still destroyed.
        // The weak reference keeps a running transition from holding on to the navigator.
        const bool current = navigator && navigator->currentView() == object;
        if (!current && hidden->holds(object)) hidden->destroyInstance();
    };
}

void ViewNavigatorBase::onSlideComplete() {
    // A transition may outlast the navigator, and then there is nobody left to tell.
    if (const auto parent = _parent.lock()) {
        parent->dispatchEvent(ViewNavigatorEvent(ViewNavigatorEvent::VIEW_CHANGE_COMPLETE));
    }
}

}  // namespace tw
