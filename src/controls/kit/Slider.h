#pragma once

#include <optional>

#include "controls/kit/Control.h"
#include "runtime/display/InputEvents.h"
#include "services/tools/Size.h"

namespace tw {

class LabelButton;

/// The user has moved a slider's thumb.
class SliderEvent : public Event {
public:
    /// Sent for each new value while the thumb is held. `Event::CHANGE` follows the release, and each move by a key.
    static constexpr std::string_view THUMB_DRAG = "thumb_drag";

    SliderEvent(std::string_view type, double value) : Event(type), _value(value) {}

    [[nodiscard]] double value() const { return _value; }

private:
    double _value;
};

/// A thumb on a horizontal track, with ticks. A press anywhere on it takes hold of the thumb; the arrow keys move that
/// by a step, Page Up and Page Down by a tick, Home and End to the ends.
///
/// Its styles are "thumbUpSkin", "thumbOverSkin", "thumbDownSkin", "thumbDisabledSkin", "tickSkin" and those that the
/// track styles name. A skin that names an unknown class gives way to the plain one.
class Slider : public Control {
public:
    static void describe(ClassBuilder<Slider>& type);
    [[nodiscard]] static NamedValues getStyleDefinition();

    /// Always within the range and on a step. Writing it sends no event. Here and in the range, a number that is not
    /// finite is ignored.
    [[nodiscard]] double value() const { return _value; }
    void setValue(double value);
    /// While the maximum is below the minimum, the value is the minimum.
    [[nodiscard]] double minimum() const { return _minimum; }
    void setMinimum(double minimum);
    [[nodiscard]] double maximum() const { return _maximum; }
    void setMaximum(double maximum);

    /// The step, counted from the minimum; 0 for none. The maximum can be reached even when it is on no step.
    [[nodiscard]] double snapInterval() const { return _snapInterval; }
    void setSnapInterval(double interval);
    /// A step of their own for written values; 0 leaves them to `snapInterval`.
    [[nodiscard]] double snapInput() const { return _snapInput; }
    void setSnapInput(double interval) { _snapInput = interval; }

    /// Counted from the minimum; 0 for no ticks. Ticks too close to tell apart are left out.
    [[nodiscard]] double tickInterval() const { return _tickInterval; }
    void setTickInterval(double interval);
    /// Whether a tick attracts a thumb that is dragged within a few pixels of it.
    [[nodiscard]] bool snapTick() const { return _snapTick; }
    void setSnapTick(bool snap) { _snapTick = snap; }
    /// "top" is above the track, "bottom" below it, and anything else on it.
    [[nodiscard]] const std::string& tickVerticalAlignment() const { return _tickVerticalAlignment; }
    void setTickVerticalAlignment(const std::string& alignment);

    void setThumbSize(const Size& size);
    /// Without one the track is as long as the slider. It lies in the slider's middle either way.
    void setTrackSize(const Size& size);
    /// For each style of the track's button, the name of the slider's style that gives its value.
    void setTrackStyles(NamedValues styles);

    void setEnabled(bool enabled) override;

    [[nodiscard]] LabelButton& thumb() const { return *_thumb; }
    [[nodiscard]] LabelButton& track() const { return *_track; }
    [[nodiscard]] Container& ticks() const { return *_ticks; }

protected:
    NamedValues styleDefinition() const override { return getStyleDefinition(); }
    void configUI() override;
    void draw(Invalid invalid) override;
    Rect contentBounds() const override { return {0, 0, _width, _height}; }
    bool hitsContent(Point local) const override { return contentBounds().contains(local); }
    void handleInput(Event& event) override;

private:
    struct Drag {
        double grip;  // from the thumb's middle to the pointer
        double startValue;
        double lastX;
    };

    [[nodiscard]] Rect trackBox() const;
    /// How far the thumb can move.
    [[nodiscard]] double travel() const;
    /// The length that a difference of values takes up.
    [[nodiscard]] double lengthOf(double difference) const;
    /// Where the thumb's middle stands for a value.
    [[nodiscard]] double positionOf(double value) const;
    [[nodiscard]] double valueAt(double position) const;
    [[nodiscard]] double settled(double value, double step) const;
    /// False when it is the present one.
    bool takeValue(double value);

    [[nodiscard]] Value skinStyle(const std::string& name) const;
    void drawSkins();
    void drawTicks();
    void showMouseState();

    void handleMouse(const MouseEvent& event);
    void handleKey(const KeyboardEvent& event);
    void beginDrag(double x);
    void dragTo(double x);
    void endDrag();
    void releasePointer();

    Ref<LabelButton> _track;
    Ref<Container> _ticks;
    Ref<LabelButton> _thumb;
    NamedValues _trackStyles;
    Size _thumbSize{16, 16};
    std::optional<Size> _trackSize;
    std::string _tickVerticalAlignment = "top";
    double _value = 0;
    double _minimum = 0;
    double _maximum = 10;
    double _snapInterval = 1;
    double _snapInput = 0;
    double _tickInterval = 0;
    bool _snapTick = false;
    bool _hovered = false;
    std::optional<Drag> _drag;
};

}  // namespace tw
