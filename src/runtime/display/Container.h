#pragma once

#include "runtime/display/Shape.h"

namespace tw {

/// A display object that owns others and shows them over its own drawing, the last child on top.
///
/// An index out of range, a null child, an object that is no child and a child that would contain itself are errors.
/// None of the four virtual operations calls another, and a child that moves here leaves its old parent without them.
class Container : public DrawnObject {
public:
    ~Container() override;
    static void describe(ClassBuilder<Container>& type);

    /// Each gives the child back.
    virtual Ref<DisplayObject> addChild(Ref<DisplayObject> child);
    virtual Ref<DisplayObject> addChildAt(Ref<DisplayObject> child, int index);
    virtual Ref<DisplayObject> removeChild(Ref<DisplayObject> child);
    virtual Ref<DisplayObject> removeChildAt(int index);
    /// Removes each child with `removeChildAt`, the topmost first.
    void removeChildren();

    [[nodiscard]] const std::vector<Ref<DisplayObject>>& children() const { return _children; }
    [[nodiscard]] int numChildren() const { return static_cast<int>(_children.size()); }
    [[nodiscard]] Ref<DisplayObject> getChildAt(int index) const;
    /// The lowest child of that name; null when there is none.
    [[nodiscard]] Ref<DisplayObject> getChildByName(std::string_view name) const;
    [[nodiscard]] int getChildIndex(const DisplayObject& child) const;
    void setChildIndex(const DisplayObject& child, int index);
    void swapChildren(const DisplayObject& first, const DisplayObject& second);
    /// True for the container itself and for all its descendants.
    [[nodiscard]] bool contains(const DisplayObject& object) const;

    /// When false, a hit on any descendant counts as one on the container.
    [[nodiscard]] bool mouseChildren() const { return _mouseChildren; }
    void setMouseChildren(bool enabled) { _mouseChildren = enabled; }
    /// With both on, the cursor over the container is a hand.
    [[nodiscard]] bool buttonMode() const { return _buttonMode; }
    void setButtonMode(bool on) { _buttonMode = on; }
    [[nodiscard]] bool useHandCursor() const { return _useHandCursor; }
    virtual void setUseHandCursor(bool use) { _useHandCursor = use; }

    /// Makes the container follow the pointer, in place of any other: by its origin if `lockCenter`, and with that
    /// origin kept within `limits` of its parent's coordinates.
    void startDrag(bool lockCenter = false, const std::optional<Rect>& limits = std::nullopt);
    void stopDrag();

protected:
    std::optional<Cursor> pointerCursor() const override;

private:
    const std::vector<Ref<DisplayObject>>& childList() const override { return _children; }
    void checkIndex(int index, int count) const;
    void insert(const Ref<DisplayObject>& child, int index);
    void detach(const Ref<DisplayObject>& child);
    void unlink(DisplayObject& child);
    static void announce(const Ref<DisplayObject>& object, bool onStage);

    std::vector<Ref<DisplayObject>> _children;
    bool _mouseChildren = true;
    bool _buttonMode = false;
    bool _useHandCursor = true;
};

}  // namespace tw
