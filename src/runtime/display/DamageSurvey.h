#pragma once

#include <vector>

#include "runtime/display/DisplayObject.h"

namespace tw {

/// Finds the parts of the screen that must be drawn again, visiting only the branches of the tree that have changed.
class DamageSurvey {
public:
    explicit DamageSurvey(const Rect& screen) : _screen(screen) {}

    /// Notes where the changed objects were and are, and takes them as drawn.
    void visit(DisplayObject& object, const Matrix& outer = {});
    void add(const Rect& area);

    /// A few rectangles of whole pixels that do not overlap.
    [[nodiscard]] const std::vector<Rect>& parts() const { return _parts; }

private:
    static void measure(DisplayObject& object, const Matrix& outer);

    Rect _screen;
    std::vector<Rect> _parts;
};

}  // namespace tw
