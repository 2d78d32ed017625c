#pragma once

#include <functional>

#include "runtime/display/Container.h"

namespace tw {

/// One frame of a clip.
struct ClipFrame {
    /// Empty for none.
    std::string label;
    /// Makes the frame's own children, once, when the frame is first shown. May be empty.
    std::function<std::vector<Ref<DisplayObject>>()> makeChildren;
};

/// A container with frames, numbered from 1. Each frame shows its own children; all other children stay on every
/// frame. A clip starts with one empty frame.
class Clip : public Container {
public:
    static void describe(ClassBuilder<Clip>& type);

    /// Replaces the frames and shows the first. The frames' children stand above the lowest `depth` other children.
    void setFrames(std::vector<ClipFrame> frames, int depth = 0);

    [[nodiscard]] int totalFrames() const;
    [[nodiscard]] int currentFrame() const { return _current; }
    /// None for a frame without a label.
    [[nodiscard]] std::optional<std::string> currentFrameLabel() const;
    /// The number of the first frame with that label.
    [[nodiscard]] std::optional<int> frameOf(std::string_view label) const;

    /// A number beyond either end goes to that end. A text is a label, else a number, else an error.
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);

    /// A disabled clip shows no hand cursor; it still gets pointer events.
    [[nodiscard]] virtual bool enabled() const { return _enabled; }
    virtual void setEnabled(bool enabled) { _enabled = enabled; }

protected:
    std::optional<Cursor> pointerCursor() const override;

private:
    struct Page {
        ClipFrame frame;
        std::vector<Ref<DisplayObject>> children;
    };

    [[nodiscard]] int resolve(std::string_view label) const;
    void hideCurrent();
    void showCurrent();

    std::vector<Page> _pages;
    int _current = 1;
    int _depth = 0;
    bool _enabled = true;
};

}  // namespace tw
