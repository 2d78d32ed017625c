#pragma once

#include <functional>

#include "controls/views/ViewNavigatorEvent.h"
#include "runtime/events/EventDispatcher.h"

namespace tw {

class ViewNavigator;

/// Exchanges two views on a navigator, and sends `Event::COMPLETE` when it is done.
class IViewTransition : public EventDispatcher {
public:
    using OnDestroy = std::function<void()>;

    static void describe(ClassBuilder<IViewTransition>& type);

    /// The navigator of the plays that follow.
    virtual void setNavigator(const Ref<ViewNavigator>& navigator) = 0;
    virtual void setTransitionDuration(double seconds) = 0;
    /// Either view may be null. `onDestroy`, unless it is empty, is called once `hideView` is gone.
    virtual void play(const Ref<DisplayObject>& hideView, const Ref<DisplayObject>& showView,
                      ViewNavigatorAction action, const OnDestroy& onDestroy) = 0;
};

/// What the two transitions share. Playing one that has no navigator is an error.
class ViewTransition : public IViewTransition {
public:
    static constexpr double DEFAULT_SECONDS = 0.7;

    void setNavigator(const Ref<ViewNavigator>& navigator) override { _navigator = navigator; }
    void setTransitionDuration(double seconds) override { _seconds = seconds; }

protected:
    [[nodiscard]] Ref<ViewNavigator> navigator() const;
    [[nodiscard]] double seconds() const { return _seconds; }

private:
    Weak<ViewNavigator> _navigator;
    double _seconds = DEFAULT_SECONDS;
};

/// Exchanges the views at once, whatever its duration.
class ViewNoneTransition : public ViewTransition {
public:
    static void describe(ClassBuilder<ViewNoneTransition>& type);

    void play(const Ref<DisplayObject>& hideView, const Ref<DisplayObject>& showView, ViewNavigatorAction action,
              const OnDestroy& onDestroy) override;
};

/// Slides the views to the left for a push and to the right otherwise. It completes only when it has a view to hide,
/// and lets go of one that becomes current again on its way out.
class ViewSlideTransition : public ViewTransition {
public:
    static void describe(ClassBuilder<ViewSlideTransition>& type);

    void play(const Ref<DisplayObject>& hideView, const Ref<DisplayObject>& showView, ViewNavigatorAction action,
              const OnDestroy& onDestroy) override;

private:
    void slideOut(const Ref<DisplayObject>& view, double toX, const OnDestroy& onDestroy);
    void slideIn(const Ref<DisplayObject>& view, double fromX);
};

}  // namespace tw
