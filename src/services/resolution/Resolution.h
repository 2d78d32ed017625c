#pragma once

#include <limits>
#include <vector>

#include "runtime/events/EventDispatcher.h"
#include "services/resolution/IScalableStyleSheet.h"
#include "services/tools/Size.h"

namespace tw {

class Frame;
class ICursor;
class Resolution;
class ResolutionAlignment;
class Stage;
class Timer;

/// What the resolution service sends.
class ResolutionEvent : public Event {
public:
    /// Before the first `RESIZE` of a run.
    static constexpr std::string_view RESIZE_START = "resize_start";
    /// The logical size has changed.
    static constexpr std::string_view RESIZE = "r_resize";
    /// The stage's size has changed, whether or not the logical one has.
    static constexpr std::string_view WINDOW_RESIZE = "w_resize";
    /// The size has come to rest, and the style sheet has its new scale.
    static constexpr std::string_view RESIZE_STOP = "resize_stop";
    /// Never sent.
    static constexpr std::string_view FULL_SCREEN = "full_screen";

    using Event::Event;
};

/// A stage and its service: an entry of the registry that `Resolution::init` adds to.
struct ResolutionInstance : Object {
    static void describe(ClassBuilder<ResolutionInstance>& type);

    Weak<Stage> stage;
    Ref<Resolution> resolution;
};

/// Turns the stage's size into a logical size and a scale against the design size, and a stream of resizes into one run
/// with a start and a stop, so that costly work is done once. Settings take effect at the next read or resize.
class Resolution : public EventDispatcher {
public:
    /// The quiet time after which a run stops.
    static constexpr int STOP_MILLISECONDS = 200;

    /// Gives the stage a service, for the rest of the program.
    static Ref<Resolution> init(Stage& stage);
    /// The stage's first service; null when it has none.
    [[nodiscard]] static Ref<Resolution> instance(const Stage& stage);

    explicit Resolution(Stage& stage) : _stage(stage) {}
    static void describe(ClassBuilder<Resolution>& type);

    [[nodiscard]] Stage& stage() const { return _stage; }
    [[nodiscard]] double width() const { return size().width; }
    [[nodiscard]] double height() const { return size().height; }
    /// What the size would be if it were constrained and not wide.
    [[nodiscard]] double constrainWidth() const { return settle(letterBox()).width; }
    [[nodiscard]] double constrainHeight() const { return settle(letterBox()).height; }
    /// Constrained, both are the smaller of the two.
    [[nodiscard]] double scaleX() const;
    [[nodiscard]] double scaleY() const;

    /// While off, as at first, the size is the design size and resizes are ignored.
    [[nodiscard]] bool enabled() const { return _enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    /// While on, as at first, the logical area keeps the design's proportions.
    [[nodiscard]] bool constrain() const { return _constrain; }
    void setConstrain(bool constrain) { _constrain = constrain; }
    /// Constrained, the area takes the stage's full width and is at most three quarters as high. Runs `resizeUpdate`.
    [[nodiscard]] bool wide() const { return _wide; }
    void setWide(bool wide);
    /// Freezes the size as it is when this is set.
    [[nodiscard]] bool lock() const { return _lock; }
    void setLock(bool lock);

    /// The design size.
    [[nodiscard]] double defaultWidth() const { return _default.width; }
    void setDefaultWidth(double width) { _default.width = width; }
    [[nodiscard]] double defaultHeight() const { return _default.height; }
    void setDefaultHeight(double height) { _default.height = height; }
    [[nodiscard]] double minWidth() const { return _min.width; }
    void setMinWidth(double width) { _min.width = width; }
    [[nodiscard]] double minHeight() const { return _min.height; }
    void setMinHeight(double height) { _min.height = height; }
    /// An upper bound wins over the lower one; 0 or less is none.
    [[nodiscard]] double maxWidth() const { return _max.width; }
    void setMaxWidth(double width) { _max.width = width; }
    [[nodiscard]] double maxHeight() const { return _max.height; }
    void setMaxHeight(double height) { _max.height = height; }

    [[nodiscard]] const Ref<ResolutionAlignment>& alignment() const { return _alignment; }
    void setAlignment(Ref<ResolutionAlignment> alignment) { _alignment = std::move(alignment); }
    /// Gets `scaleY` at each stop; null at first. The layers above read it with `as<TWStyleSheet>`.
    [[nodiscard]] const Ref<IScalableStyleSheet>& styleSheet() const { return _styleSheet; }
    void setStyleSheet(Ref<IScalableStyleSheet> styleSheet) { _styleSheet = std::move(styleSheet); }
    [[nodiscard]] const Ref<ICursor>& cursor() const { return _cursor; }
    void setCursor(Ref<ICursor> cursor) { _cursor = std::move(cursor); }

    /// A listener of any type but those of `ResolutionEvent` goes to the stage.
    void addEventListener(std::string_view type, const Listener& listener, ListenerOptions options = {}) override;
    void removeEventListener(std::string_view type, const Listener& listener, bool capture = false) override;
    /// Removes every listener that was added through the service.
    void removeEvents();

    /// Brings a stop three frames from now, unless a run is under way.
    void resizeUpdate();
    void onResize();
    void onResizeStop();

protected:
    void construct() override;
    /// A run goes on to its stop, and every component hears of it, whatever one of them does; an error is reported.
    void notify(const Listener& listener, Event& event) override;

private:
    static constexpr double UNBOUNDED = std::numeric_limits<int>::max();

    struct Registration {
        std::string type;
        Listener listener;
        bool capture;

        bool operator==(const Registration&) const = default;
    };

    [[nodiscard]] Size size() const;
    [[nodiscard]] Size stageSize() const;
    [[nodiscard]] Size letterBox() const;
    /// An area as the switch, the lock and the bounds leave it.
    [[nodiscard]] Size settle(Size area) const;
    [[nodiscard]] Size scales() const;
    [[nodiscard]] bool hasChanged() const;
    void cancelScheduledStop();
    void reportStop();

    Stage& _stage;
    bool _enabled = false;
    bool _constrain = true;
    bool _wide = false;
    bool _lock = false;
    Size _default{800, 600};
    Size _min;
    Size _max{UNBOUNDED, UNBOUNDED};
    Size _locked;
    Ref<ResolutionAlignment> _alignment;
    Ref<IScalableStyleSheet> _styleSheet;
    Ref<ICursor> _cursor;

    Size _last;
    Size _beforeRun;
    Ref<Timer> _dragTimer;
    Ref<Frame> _resizeDelay;
    std::vector<Registration> _events;
};

}  // namespace tw
