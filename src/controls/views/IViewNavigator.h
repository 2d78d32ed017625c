#pragma once

#include "runtime/object/Value.h"

namespace tw {

class DisplayObject;
class IViewTransition;

/// A stack of views, of which the top one shows.
///
/// A view is a display object, taken as it is, or a class of them, whose instance gets the context and those of the
/// props that it has properties for. A null transition stands for the default one. A change that is cancelled, or for
/// which the stack is too short, gives null. None waits for an earlier one to finish playing.
class IViewNavigator {
public:
    virtual ~IViewNavigator() = default;

    /// Both give the new view.
    virtual Ref<DisplayObject> pushView(const Value& view, const NamedValues& props = {}, const Value& context = {},
                                        const Ref<IViewTransition>& transition = nullptr) = 0;
    virtual Ref<DisplayObject> replaceView(const Value& view, const NamedValues& props = {}, const Value& context = {},
                                           const Ref<IViewTransition>& transition = nullptr) = 0;
    /// Each gives the view that was on top. Views that leave from beneath it are not torn down.
    virtual Ref<DisplayObject> popView(const Ref<IViewTransition>& transition = nullptr) = 0;
    virtual Ref<DisplayObject> popToFirstView(const Ref<IViewTransition>& transition = nullptr) = 0;
    virtual Ref<DisplayObject> popAll(const Ref<IViewTransition>& transition = nullptr) = 0;

    [[nodiscard]] virtual int length() const = 0;
    [[nodiscard]] virtual Ref<DisplayObject> currentView() const = 0;

    [[nodiscard]] virtual double width() const = 0;
    virtual void setWidth(double width) = 0;
    [[nodiscard]] virtual double height() const = 0;
    virtual void setHeight(double height) = 0;
    virtual void setSize(double width, double height) = 0;

    /// What is pushed when the navigator first reaches the stage.
    [[nodiscard]] virtual const Value& firstView() const = 0;
    virtual void setFirstView(const Value& view) = 0;
    [[nodiscard]] virtual const NamedValues& firstViewProps() const = 0;
    virtual void setFirstViewProps(const NamedValues& props) = 0;
    [[nodiscard]] virtual const Value& firstViewContext() const = 0;
    virtual void setFirstViewContext(const Value& context) = 0;
    [[nodiscard]] virtual const Ref<IViewTransition>& firstViewTransition() const = 0;
    virtual void setFirstViewTransition(const Ref<IViewTransition>& transition) = 0;

    /// In seconds. Writing it passes it on to the present default transition.
    [[nodiscard]] virtual double transitionDuration() const = 0;
    virtual void setTransitionDuration(double seconds) = 0;
    /// A slide at first. Writing null is an error.
    [[nodiscard]] virtual const Ref<IViewTransition>& defaultTransition() const = 0;
    virtual void setDefaultTransition(const Ref<IViewTransition>& transition) = 0;
};

}  // namespace tw
