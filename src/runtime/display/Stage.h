#pragma once

#include <array>

#include "runtime/display/Container.h"

namespace tw {

/// Recorded for the host: the stage always starts at the top left and is drawn pixel for pixel.
enum class StageAlign { Center, TopLeft };
constexpr auto namesOf(StageAlign) {
    return std::array{"center", "top_left"};
}
enum class StageScaleMode { ShowAll, NoScale };
constexpr auto namesOf(StageScaleMode) {
    return std::array{"show_all", "no_scale"};
}
enum class AspectRatio { Any, Landscape, Portrait };
constexpr auto namesOf(AspectRatio) {
    return std::array{"any", "landscape", "portrait"};
}

/// How the device is held; the two rotated ones are landscape.
enum class Orientation { Unknown, Upright, RotatedLeft, RotatedRight, UpsideDown };
constexpr auto namesOf(Orientation) {
    return std::array{"unknown", "upright", "rotated_left", "rotated_right", "upside_down"};
}

/// Whether touch events are sent. A finger gives mouse events either way.
enum class TouchMode { None, TouchPoint };
constexpr auto namesOf(TouchMode) {
    return std::array{"none", "touch_point"};
}

class OrientationEvent : public Event {
public:
    /// The device has turned; the stage follows unless the default is prevented.
    static constexpr std::string_view ORIENTATION_CHANGING = "orientation_changing";
    static constexpr std::string_view ORIENTATION_CHANGE = "orientation_change";

    OrientationEvent(std::string_view type, Orientation before, Orientation after)
        : Event(type, false, type == ORIENTATION_CHANGING), beforeOrientation(before), afterOrientation(after) {}

    Orientation beforeOrientation;
    Orientation afterOrientation;
};

/// The top of the display tree: the whole screen, in its pixels.
class Stage : public Container {
public:
    static constexpr std::string_view RESIZE = "resize";

    /// The running program has one; see `stage()`.
    explicit Stage(Screen& screen);
    static void describe(ClassBuilder<Stage>& type);

    [[nodiscard]] int stageWidth() const { return _stageWidth; }
    [[nodiscard]] int stageHeight() const { return _stageHeight; }
    /// The colour 0xRRGGBB behind everything; white at first.
    [[nodiscard]] std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t color);

    [[nodiscard]] StageAlign align() const { return _align; }
    void setAlign(StageAlign align) { _align = align; }
    [[nodiscard]] StageScaleMode scaleMode() const { return _scaleMode; }
    void setScaleMode(StageScaleMode mode) { _scaleMode = mode; }
    [[nodiscard]] AspectRatio aspectRatio() const { return _aspectRatio; }
    void setAspectRatio(AspectRatio ratio) { _aspectRatio = ratio; }
    [[nodiscard]] Orientation orientation() const { return _orientation; }
    void setOrientation(Orientation orientation);
    [[nodiscard]] Orientation deviceOrientation() const { return _deviceOrientation; }
    [[nodiscard]] TouchMode touchMode() const { return _touchMode; }
    void setTouchMode(TouchMode mode) { _touchMode = mode; }

    /// The object that gets the keys; null for none. An object loses the focus when it leaves the stage.
    [[nodiscard]] Ref<DisplayObject> focus() const { return _focus.lock(); }
    void setFocus(Ref<DisplayObject> object);

    /// Draws and presents what has changed, if anything has. The runtime does so at the end of each turn.
    void render();
    /// Draws an object, hidden or not, to nowhere, so that its art is at hand when it is first shown where it stands.
    void rehearse(const DisplayObject& object);

private:
    friend class InputRouter;

    void resize(int width, int height);
    void turnDevice(Orientation orientation);
    /// Whether the object is on the stage, and not on its way off.
    [[nodiscard]] bool keeps(const DisplayObject& object) const;
    void deliver(DisplayObject& target, Event& event);

    Screen& _screen;
    int _stageWidth;
    int _stageHeight;
    std::uint32_t _color = 0xFFFFFF;
    StageAlign _align = StageAlign::Center;
    StageScaleMode _scaleMode = StageScaleMode::ShowAll;
    AspectRatio _aspectRatio = AspectRatio::Any;
    Orientation _orientation = Orientation::RotatedRight;
    Orientation _deviceOrientation = Orientation::RotatedRight;
    TouchMode _touchMode = TouchMode::None;
    Weak<DisplayObject> _focus;
    bool _exposed = true;
};

/// The stage of the running program. Inside a display object, whose own `stage()` hides it, write `tw::stage()`.
[[nodiscard]] Stage& stage();

}  // namespace tw
