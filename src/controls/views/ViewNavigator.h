/*
 * Declares a display object that shows the top one of a stack of views. Navigation and the
 * settings of the first view go straight to the `ViewNavigatorBase` that `construct` makes, while
 * the size is kept here. A dimension of 0 means not set, and is then taken from the stage or the
 * content.
 */
#pragma once

#include "controls/views/IViewNavigator.h"
#include "controls/views/ViewNavigatorBase.h"
#include "runtime/display/Container.h"

namespace tw {

/// Shows the top one of a stack of views, clipped to its size, and sends a `ViewNavigatorEvent` before each change.
class ViewNavigator : public Container, public IViewNavigator {
public:
    static void describe(ClassBuilder<ViewNavigator>& type);

    explicit ViewNavigator(Value firstView = {}, NamedValues props = {}, Value context = {},
                           Ref<IViewTransition> transition = nullptr);

    // Default arguments follow the type that a call is made through, so these must stay equal to
    // those of `IViewNavigator`.
    Ref<DisplayObject> pushView(const Value& view, const NamedValues& props = {}, const Value& context = {},
                                const Ref<IViewTransition>& transition = nullptr) override;
    Ref<DisplayObject> replaceView(const Value& view, const NamedValues& props = {}, const Value& context = {},
                                   const Ref<IViewTransition>& transition = nullptr) override;
    Ref<DisplayObject> popView(const Ref<IViewTransition>& transition = nullptr) override;
    Ref<DisplayObject> popToFirstView(const Ref<IViewTransition>& transition = nullptr) override;
    Ref<DisplayObject> popAll(const Ref<IViewTransition>& transition = nullptr) override;

    int length() const override { return _base->length(); }
    Ref<DisplayObject> currentView() const override { return _base->currentView(); }

    /// The size that was set, unless that is 0; else the stage's; off the stage, that of the content.
    double width() const override;
    // Passes on the height as it was set, not `height()`, which would turn the stage's present
    // height into a fixed one.
    void setWidth(double width) override { setSize(width, _explicitHeight); }
    double height() const override;
    void setHeight(double height) override { setSize(_explicitWidth, height); }
    /// Ends the following of the stage's size.
    void setSize(double width, double height) override;

    const Value& firstView() const override { return _base->first().view; }
    // Read when the navigator first reaches the stage; writing it later changes nothing that is
    // shown.
    void setFirstView(const Value& view) override { _base->first().view = view; }
    const NamedValues& firstViewProps() const override { return _base->first().props; }
    void setFirstViewProps(const NamedValues& props) override { _base->first().props = props; }
    const Value& firstViewContext() const override { return _base->first().context; }
    void setFirstViewContext(const Value& context) override { _base->first().context = context; }
    const Ref<IViewTransition>& firstViewTransition() const override { return _base->first().transition; }
    // Null written here plays the default transition, unlike null in the constructor, which is
    // replaced by one that shows the view at once.
    void setFirstViewTransition(const Ref<IViewTransition>& transition) override {
        _base->first().transition = transition;
    }

    double transitionDuration() const override { return _base->transitionDuration(); }
    void setTransitionDuration(double seconds) override { _base->setTransitionDuration(seconds); }
    const Ref<IViewTransition>& defaultTransition() const override { return _base->defaultTransition(); }
    void setDefaultTransition(const Ref<IViewTransition>& transition) override {
        _base->setDefaultTransition(transition);
    }

protected:
    // An override must call this one, or `_base` stays null and the members that forward to it
    // have no target.
    void construct() override;
    [[nodiscard]] ViewNavigatorBase& base() const { return *_base; }

private:
    void onFirstAddedToStage();
    void resizeContent();

    ViewNavigatorBase::FirstView _givenFirstView;  // until there is a base to take it
    Ref<ViewNavigatorBase> _base;
    double _explicitWidth = 0;
    double _explicitHeight = 0;
};

}  // namespace tw
