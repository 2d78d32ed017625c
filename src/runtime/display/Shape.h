#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Drawing.h"

namespace tw {

/// The base of the display objects that have a vector drawing of their own: shapes and containers.
class DrawnObject : public DisplayObject {
public:
    [[nodiscard]] Drawing& graphics() { return _graphics; }
    [[nodiscard]] const Drawing& graphics() const { return _graphics; }

protected:
    DrawnObject() = default;

    Rect contentBounds() const override { return _graphics.bounds(); }
    void paint(const Canvas& canvas) const override { _graphics.paint(canvas); }
    bool fadesItself() const override { return true; }
    Rect opaqueArea(const Canvas& canvas) const override { return _graphics.opaqueArea(canvas); }
    bool hitsContent(Point local) const override { return _graphics.contains(local); }

private:
    Drawing _graphics{*this};
};

/// A vector drawing without children.
class Shape : public DrawnObject {
public:
    Shape() { DisplayObject::setMouseEnabled(false); }
    static void describe(ClassBuilder<Shape>& type);
};

}  // namespace tw
