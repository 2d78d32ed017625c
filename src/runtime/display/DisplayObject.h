#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/Geometry.h"
#include "runtime/display/Screen.h"
#include "runtime/events/EventDispatcher.h"

namespace tw {

class Container;
class ContextMenu;
class Filter;
class Stage;
struct Canvas;
struct FilteredLayer;

using Filters = std::vector<Ref<Filter>>;

/// Something that can stand in the display tree: it has a place in its parent, a picture, and may take input.
///
/// A position, scale, size or alpha that is not a finite number is ignored.
class DisplayObject : public EventDispatcher {
public:
    /// Sent to an object and then to its descendants; during both, `stage()` is set. A listener's error is
    /// reported, and costs the other objects nothing.
    static constexpr std::string_view ADDED_TO_STAGE = "added_to_stage";
    static constexpr std::string_view REMOVED_FROM_STAGE = "removed_from_stage";

    static void describe(ClassBuilder<DisplayObject>& type);

    /// Empty until it is set.
    [[nodiscard]] const std::string& name() const { return _name; }
    virtual void setName(const std::string& name) { _name = name; }
    [[nodiscard]] Container* parent() const { return _parent; }
    /// Null while the object is not on the stage.
    [[nodiscard]] Stage* stage() const;
    /// The topmost ancestor below the stage, or the object itself.
    [[nodiscard]] DisplayObject& root();

    [[nodiscard]] virtual double x() const { return _matrix.tx; }
    virtual void setX(double x);
    [[nodiscard]] virtual double y() const { return _matrix.ty; }
    virtual void setY(double y);
    [[nodiscard]] virtual double scaleX() const { return _scaleX; }
    virtual void setScaleX(double scale);
    [[nodiscard]] virtual double scaleY() const { return _scaleY; }
    virtual void setScaleY(double scale);
    /// Degrees, clockwise.
    [[nodiscard]] double rotation() const;
    void setRotation(double degrees);
    /// From the object's own coordinates to its parent's.
    [[nodiscard]] const Matrix& matrix() const { return _matrix; }
    void setMatrix(const Matrix& matrix);

    /// The size of the bounds in the parent. Setting one scales the object, unless it has no extent that way.
    [[nodiscard]] virtual double width() const;
    virtual void setWidth(double width);
    [[nodiscard]] virtual double height() const;
    virtual void setHeight(double height);

    [[nodiscard]] virtual bool visible() const { return _visible; }
    virtual void setVisible(bool visible);
    /// The alpha multiplier of the colour transform. It fades each descendant by itself.
    [[nodiscard]] double alpha() const { return _colorTransform.alphaMultiplier; }
    virtual void setAlpha(double alpha);
    [[nodiscard]] const ColorTransform& colorTransform() const { return _colorTransform; }
    void setColorTransform(const ColorTransform& transform);
    /// Filters are copied on the way in and out: to change one, set the list again.
    [[nodiscard]] Filters filters() const;
    void setFilters(const Filters& filters);
    /// A hint that changes nothing: what is costly to draw is kept anyway.
    [[nodiscard]] bool cacheAsBitmap() const { return _cacheAsBitmap; }
    void setCacheAsBitmap(bool cache) { _cacheAsBitmap = cache; }
    /// The colour 0xRRGGBB that fills the bounds behind the object.
    [[nodiscard]] std::optional<std::uint32_t> opaqueBackground() const { return _opaqueBackground; }
    void setOpaqueBackground(std::optional<std::uint32_t> color);

    /// The object outside whose shape this one is neither seen nor hit. A mask is itself not shown; without a parent
    /// it stands in this object's parent. Throws for the object itself or an ancestor.
    [[nodiscard]] const Ref<DisplayObject>& mask() const { return _mask; }
    void setMask(Ref<DisplayObject> mask);
    /// The clip rectangle: only this part of the content shows, moved to the object's origin.
    [[nodiscard]] const std::optional<Rect>& scrollRect() const { return _scrollRect; }
    void setScrollRect(const std::optional<Rect>& rect);
    /// The middle cell of the nine-slice grid: when the object is scaled, what lies in the corners around it keeps
    /// its size, children included. Throws unless it lies within the bounds.
    [[nodiscard]] const std::optional<Rect>& scale9Grid() const { return _scale9Grid; }
    void setScale9Grid(const std::optional<Rect>& grid);

    /// What the object and its descendants, visible or not, take up in its own coordinates; filters add nothing.
    [[nodiscard]] Rect bounds() const;
    /// The bounds in another object's coordinates.
    [[nodiscard]] Rect getBounds(const DisplayObject& space) const;
    /// The bounds in the coordinates of the top of the tree.
    [[nodiscard]] Rect globalBounds() const;
    [[nodiscard]] Point localToGlobal(Point point) const;
    [[nodiscard]] Point globalToLocal(Point point) const;
    /// Whether the bounds of the two overlap.
    [[nodiscard]] bool hitTestObject(const DisplayObject& other) const;
    /// The pointer's place in the object's own coordinates.
    [[nodiscard]] double mouseX() const;
    [[nodiscard]] double mouseY() const;

    /// Whether the object can be the target of pointer events; if not, a hit on it counts as one on its parent, behind
    /// any sibling that can. Shapes, bitmaps and vector art start without.
    [[nodiscard]] bool mouseEnabled() const { return _mouseEnabled; }
    virtual void setMouseEnabled(bool enabled) { _mouseEnabled = enabled; }
    /// Whether the Tab key and a press give the object the focus.
    [[nodiscard]] bool tabEnabled() const { return _tabEnabled; }
    void setTabEnabled(bool enabled) { _tabEnabled = enabled; }
    [[nodiscard]] bool hasFocus() const;
    [[nodiscard]] const Ref<ContextMenu>& contextMenu() const { return _contextMenu; }
    void setContextMenu(Ref<ContextMenu> menu) { _contextMenu = std::move(menu); }

protected:
    /// The bounds of what `paint` draws, in the object's own coordinates.
    [[nodiscard]] virtual Rect contentBounds() const { return {}; }
    /// Draws the object's own content, which lies beneath any children. It must not change the tree.
    virtual void paint(const Canvas&) const {}
    /// Whether `paint` honours the canvas's alpha, which saves drawing through a group.
    [[nodiscard]] virtual bool fadesItself() const { return false; }
    /// Whole pixels that `paint` covers completely, so that nothing need be drawn beneath them.
    [[nodiscard]] virtual Rect opaqueArea(const Canvas&) const { return {}; }
    /// To be called whenever `paint` or `contentBounds` would give something new.
    void markDirty();

    [[nodiscard]] virtual bool hitsContent(Point local) const { return contentBounds().contains(local); }
    /// The cursor over this object; none leaves the choice to its parent.
    [[nodiscard]] virtual std::optional<Cursor> pointerCursor() const { return std::nullopt; }
    /// Whether a press on the object, or on a descendant that does not, gives it the focus.
    [[nodiscard]] virtual bool takesFocus() const { return _tabEnabled; }
    /// Whether the object gets `TextEvent::TEXT_INPUT` while it has the focus.
    [[nodiscard]] virtual bool takesText() const { return false; }
    /// The object's own answer to a mouse, key, text or focus event aimed at it, after the listeners and unless one of
    /// them prevented it. The object that was pressed gets the moves and the release here, wherever they happen.
    virtual void handleInput(Event&) {}

    [[nodiscard]] EventDispatcher* eventParent() const override;

private:
    friend class BitmapData;
    friend class Container;
    friend class DamageSurvey;
    friend class Drawing;
    friend class HitTest;
    friend class InputRouter;
    friend class Painter;
    friend class Stage;

    [[nodiscard]] virtual const std::vector<Ref<DisplayObject>>& childList() const;
    [[nodiscard]] bool isShown() const { return _visible && _masked.expired(); }
    [[nodiscard]] bool leavesInk() const { return isShown() && alpha() > 0; }
    [[nodiscard]] bool isWithin(const DisplayObject& ancestor) const;
    /// From the coordinates of the content, which a clip rectangle shifts, to the parent's and to the top's.
    [[nodiscard]] Matrix placement() const;
    [[nodiscard]] Matrix globalPlacement() const;
    /// From the mask's content to this object's.
    [[nodiscard]] Matrix maskPlacement() const;
    [[nodiscard]] Rect boundsThrough(const Matrix& matrix) const;
    void place(const Matrix& matrix);
    void composeMatrix();
    /// The object looks the same, but must be drawn again.
    void markMoved();
    void markAncestors();

    std::string _name;
    Container* _parent = nullptr;
    Matrix _matrix;
    // Kept beside the matrix, which forgets them when a scale is 0. The angles are those of the two axes, in radians.
    double _scaleX = 1;
    double _scaleY = 1;
    double _angleX = 0;
    double _angleY = 0;
    ColorTransform _colorTransform;
    Filters _filters;
    Ref<DisplayObject> _mask;
    Weak<DisplayObject> _masked;
    std::optional<Rect> _scrollRect;
    std::optional<Rect> _scale9Grid;
    std::optional<std::uint32_t> _opaqueBackground;
    Ref<ContextMenu> _contextMenu;
    bool _visible = true;
    bool _cacheAsBitmap = false;
    bool _mouseEnabled = true;
    bool _tabEnabled = false;
    bool _announcedOnStage = false;
    bool _leaving = false;  // its removal is being announced

    bool _dirty = true;
    bool _dirtyWithin = false;
    Rect _drawnArea;    // on the screen, with the descendants
    Rect _vacatedArea;  // by children removed since the last picture
    mutable Ref<FilteredLayer> _layer;
};

}  // namespace tw
