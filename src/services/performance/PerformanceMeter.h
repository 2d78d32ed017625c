#pragma once

#include "runtime/display/Container.h"

namespace tw {

class KeyboardEvent;
class SimpleGraphic;
class TextField;

/// A developer's overlay that can be dragged about: graphs of the frame rate and of the megabytes in use, refreshed
/// once a second. A stage has at most one.
class PerformanceMeter : public Container {
public:
    /// Gives the stage its overlay, hidden, or shows the one that it has. Ctrl+Alt+P shows and hides it.
    static void init(Stage& stage, bool withoutKeyboard = false);
    /// These two do nothing for a stage without an overlay. A hidden overlay goes on measuring.
    static void show(Stage& stage);
    static void disable(Stage& stage);
    /// Resizes every overlay; later ones start at this size, cut to whole pixels.
    static void setSize(double width, double height);

    /// Subscribes to the timer that all overlays share.
    void start();
    /// Whether that timer runs.
    [[nodiscard]] bool started() const;

    double width() const override { return _width; }
    void setWidth(double width) override;
    double height() const override { return _height; }
    void setHeight(double height) override;

protected:
    void construct() override;

private:
    /// A graph, and its highest, current and lowest value beside it.
    struct Band {
        Ref<SimpleGraphic> graph;
        Ref<TextField> highest;
        Ref<TextField> current;
        Ref<TextField> lowest;
    };

    [[nodiscard]] static Band newBand(std::uint32_t color);
    void layOut();
    void layOut(const Band& band, double top, double height);
    void open();
    void onKeyDown(KeyboardEvent& event);
    void onPress() { startDrag(); }
    void onFrame() { ++_frames; }
    void onTick();

    Band _fps;
    Band _memory;
    double _width = 0;
    double _height = 0;
    int _frames = 0;  // since the last tick
    bool _counting = false;
};

}  // namespace tw
