#pragma once

#include "runtime/display/Container.h"
#include "services/tools/IDestructor.h"
#include "treelayout/TreeLayout.h"

namespace tw {

class Resolution;

class ITWThemeComponent {
public:
    virtual ~ITWThemeComponent() = default;
    virtual void updateTheme(const std::string& theme) = 0;
};

/// A display object with a size of its own. Its place, name, width and height are those of `DisplayObject`.
class ITWComponent : public ITWThemeComponent, public IDestructor {
public:
    virtual void setSize(double width, double height) = 0;
    virtual void draw() = 0;
};

class TWEvent : public Event {
public:
    /// Sent by a component once it has fitted itself to a new size.
    static constexpr std::string_view RESIZE = "tw_resize";

    using Event::Event;
};

/// A container whose size is what it was told, whatever it draws. It fits its layout into that size, follows the
/// resolution service while it is on the stage, and can enable layout nodes by the screen's scale.
class TWComponent : public Container, public ITWComponent, public ITreeLayoutEnabler {
public:
    static void describe(ClassBuilder<TWComponent>& type);

    double width() const override { return _width; }
    void setWidth(double width) override;
    double height() const override { return _height; }
    void setHeight(double height) override;
    /// Runs `drawLayout` when the size really changes.
    void setSize(double width, double height) override;
    void draw() override {}
    /// Passes the theme on to the children.
    void updateTheme(const std::string& theme) override;

    /// True while the screen's scale lies within the `minScale` and `maxScale` of the node's data, whose other
    /// settings are then applied to this component.
    bool isLayoutEnabled(const TreeLayout& layout) override;

    /// The stage's service; null off the stage.
    [[nodiscard]] Ref<Resolution> resolution() const { return _resolution.lock(); }

    /// Drops every listener of this component.
    void removeEvents() { removeAllEventListeners(); }

    /// Tears down the layout, the listeners and the children, and removes the children.
    void destructor() override;

protected:
    void construct() override;

    /// Runs before the component listens to anything.
    virtual void configurate() {}
    /// Fits the layout, if there is one, and sends `TWEvent::RESIZE`.
    virtual void drawLayout();
    /// For subclasses that want to answer `EventTreeLayout::DRAW_LAYOUT`.
    void drawLayoutEventHandler() { drawLayout(); }

    virtual void eventListenerAddedToStage(Event& event);
    virtual void eventListenerRemovedFromStage(Event& event);
    /// Gets "resize_start", "r_resize" and "resize_stop".
    virtual void eventListenerResolution(Event&) {}

    Ref<TreeLayout> _layout;
    double _width = 0;
    double _height = 0;

private:
    void leaveResolution();

    Weak<Resolution> _resolution;
};

}  // namespace tw
