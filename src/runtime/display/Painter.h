#pragma once

#include <vector>

#include "runtime/display/Canvas.h"
#include "runtime/display/DisplayObject.h"

namespace tw {

/// Draws display objects. Each canvas here carries the matrix and the alpha of the object that it comes with, while its
/// context is set up for pixels.
class Painter {
public:
    /// Draws one part of the stage, as the `DamageSurvey` last found it, leaving out what is covered.
    static void paintStage(const Stage& stage, const Canvas& canvas, const Rect& part);
    /// Draws an object with its descendants, whether or not it is visible itself.
    static void paintAlone(const DisplayObject& object, const Canvas& canvas);

    /// Whether the object has an effect that makes one picture of it and its descendants.
    [[nodiscard]] static bool isComposite(const DisplayObject& object);
    /// The pixels that the object's own content may touch.
    [[nodiscard]] static Rect contentExtent(const DisplayObject& object, const Matrix& matrix);
    /// The pixels that the object may touch with its descendants and filters.
    [[nodiscard]] static Rect extent(const DisplayObject& object, const Matrix& matrix);

private:
    struct Item;

    static void collect(const DisplayObject& object, const Canvas& canvas, const Rect& part, std::vector<Item>& items);
    [[nodiscard]] static Canvas canvasFor(const DisplayObject& child, const Canvas& parent);
    static void paintMasked(const DisplayObject& object, const Canvas& canvas);
    static void paintFiltered(const DisplayObject& object, const Canvas& canvas);
    static void paintSliced(const DisplayObject& object, const Canvas& canvas);
    static void paintFamily(const DisplayObject& object, const Canvas& canvas);
    static void paintContent(const DisplayObject& object, const Canvas& canvas);
};

}  // namespace tw
