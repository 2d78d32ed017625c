#pragma once

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"

namespace tw {

/// Shows one `BitmapData`, or nothing. Unless it is rotated, its edges meet whole pixels.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(Ref<BitmapData> data = nullptr, bool smoothing = false);
    static void describe(ClassBuilder<Bitmap>& type);

    [[nodiscard]] const Ref<BitmapData>& bitmapData() const { return _data; }
    void setBitmapData(Ref<BitmapData> data);
    /// Whether the picture is smoothed when it is scaled.
    [[nodiscard]] bool smoothing() const { return _smoothing; }
    void setSmoothing(bool smoothing);

protected:
    Rect contentBounds() const override;
    void paint(const Canvas& canvas) const override;
    bool fadesItself() const override { return true; }

private:
    Ref<BitmapData> _data;
    bool _smoothing;
};

}  // namespace tw
