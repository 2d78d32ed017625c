#pragma once

#include "controls/views/ViewTransitions.h"
#include "runtime/object/Value.h"

namespace tw {

class ViewReference;

/// The stack and the changes of the `ViewNavigator` that owns it; `IViewNavigator` describes the operations.
class ViewNavigatorBase : public Object {
public:
    struct FirstView {
        Value view;
        NamedValues props;
        Value context;
        Ref<IViewTransition> transition;
    };

    /// A first view without a transition gets one that shows it at once.
    ViewNavigatorBase(Weak<ViewNavigator> parent, FirstView first);

    Ref<DisplayObject> pushView(const Value& view, const NamedValues& props, const Value& context,
                                const Ref<IViewTransition>& transition);
    Ref<DisplayObject> replaceView(const Value& view, const NamedValues& props, const Value& context,
                                   const Ref<IViewTransition>& transition);
    Ref<DisplayObject> popView(const Ref<IViewTransition>& transition);
    Ref<DisplayObject> popToFirstView(const Ref<IViewTransition>& transition);
    Ref<DisplayObject> popAll(const Ref<IViewTransition>& transition);

    [[nodiscard]] FirstView& first() { return _first; }
    /// Does nothing when there is no first view.
    void pushFirstView();

    [[nodiscard]] int length() const { return static_cast<int>(_stack.size()); }
    [[nodiscard]] Ref<DisplayObject> currentView() const;
    void resizeCurrentView() const;

    [[nodiscard]] double transitionDuration() const { return _transitionDuration; }
    void setTransitionDuration(double seconds);
    [[nodiscard]] const Ref<IViewTransition>& defaultTransition() const { return _defaultTransition; }
    void setDefaultTransition(const Ref<IViewTransition>& transition);

    /// Those of the view that was popped last.
    [[nodiscard]] const Value& poppedViewReturnedObject() const { return _poppedViewReturnedObject; }
    [[nodiscard]] const Value& poppedViewContext() const { return _poppedViewContext; }

protected:
    void construct() override;

private:
    [[nodiscard]] Ref<ViewReference> top() const { return _stack.empty() ? nullptr : _stack.back(); }
    /// Announces a change; false when a listener stops it.
    [[nodiscard]] bool mayChange(ViewNavigatorAction action, const Ref<DisplayObject>& newView) const;
    Ref<DisplayObject> push(ViewNavigatorAction action, const Ref<ViewReference>& next,
                            const Ref<IViewTransition>& transition);
    /// Leaves that many references on the stack.
    Ref<DisplayObject> pop(ViewNavigatorAction action, std::size_t remaining, const Ref<IViewTransition>& transition);
    /// Plays the change from the reference that was on top, if any, to the one that is now.
    void applyTransition(const Ref<IViewTransition>& transition, const Ref<ViewReference>& hidden,
                         ViewNavigatorAction action);
    [[nodiscard]] IViewTransition::OnDestroy destroyerOf(const Ref<ViewReference>& hidden) const;
    void onSlideComplete();

    Weak<ViewNavigator> _parent;
    Value _poppedViewReturnedObject;
    Value _poppedViewContext;
    FirstView _first;
    double _transitionDuration = ViewTransition::DEFAULT_SECONDS;
    Ref<IViewTransition> _defaultTransition;
    std::vector<Ref<ViewReference>> _stack;  // bottom first
};

}  // namespace tw
