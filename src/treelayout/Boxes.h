#pragma once

#include <string>

#include "runtime/object/Object.h"

/// The rectangles of a tree layout. Sizes and places are 32-bit integers; real results are truncated, and wrap.
namespace tw {

/// The sides that a box is aligned to, as bits. Both sides of an axis stretch it.
struct LayoutAlignment {
    enum : int { NONE = 0, LEFT = 1, RIGHT = 2, TOP = 4, BOTTOM = 8, HORIZONTAL = 3, VERTICAL = 12, ALL = 15 };
};

/// The properties of a target, as bits.
struct LayoutProperties {
    enum : int { NONE = 0, X = 1, Y = 2, WIDTH = 4, HEIGHT = 8, ALL = 15 };
};

struct TreeLayoutRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    /// An object's x, y, width and height.
    [[nodiscard]] static TreeLayoutRect of(Object& target);
    [[nodiscard]] TreeLayoutRect copy() const { return *this; }
    bool operator==(const TreeLayoutRect&) const = default;
};

/// A rectangle with its sizing rules. The rectangle is the inner one, without padding, and lies relative to the inner
/// rectangle of the parent.
class TreeLayoutBox : public TreeLayoutRect {
public:
    static constexpr int MAX_VALUE = 1'000'000;

    explicit TreeLayoutBox(TreeLayoutRect initial = {}) : TreeLayoutRect(initial) {}

    /// The share of the parent's length, held between 0 and 1.
    [[nodiscard]] double relativeWidth() const { return _relativeWidth; }
    void setRelativeWidth(double share);
    [[nodiscard]] double relativeHeight() const { return _relativeHeight; }
    void setRelativeHeight(double share);

    /// The name of the node's first target, for whoever inspects a tree.
    std::string nameLayout;
    int align = LayoutAlignment::NONE;
    int minWidth = 0;
    int maxWidth = MAX_VALUE;
    int minHeight = 0;
    int maxHeight = MAX_VALUE;
    /// The padding.
    int top = 0, bottom = 0, left = 0, right = 0;
    /// What `apply` leaves alone.
    int ignore = LayoutProperties::NONE;
    /// Puts the eight limits below in force.
    bool restrictPosition = false;
    int minLeft = 0, maxLeft = MAX_VALUE, minRight = 0, maxRight = MAX_VALUE;
    int minTop = 0, maxTop = MAX_VALUE, minBottom = 0, maxBottom = MAX_VALUE;
    /// Takes what is left over in a row or a column.
    bool regulator = false;
    int initX = x, initY = y, initWidth = width, initHeight = height;

private:
    double _relativeWidth = 0;
    double _relativeHeight = 0;
};

/// A box as distributors see it. Lengths are outer ones, padding included, unless they say "internal".
class ITreeLayoutDistributable {
public:
    virtual ~ITreeLayoutDistributable() = default;

    [[nodiscard]] virtual int getX() const = 0;
    [[nodiscard]] virtual int getY() const = 0;
    /// The limits on one axis, given the length on offer on the other.
    [[nodiscard]] virtual int getMinWidth(int crossHeight) const = 0;
    [[nodiscard]] virtual int getMinHeight(int crossWidth) const = 0;
    [[nodiscard]] virtual int getMaxWidth(int crossHeight) const = 0;
    [[nodiscard]] virtual int getMaxHeight(int crossWidth) const = 0;
    /// A stretched box without a share of its own asks for the whole.
    [[nodiscard]] virtual double getRelativeWidth() const = 0;
    [[nodiscard]] virtual double getRelativeHeight() const = 0;
    [[nodiscard]] virtual int getWidth() const = 0;
    [[nodiscard]] virtual int getHeight() const = 0;
    [[nodiscard]] virtual int getInternalWidth() const = 0;
    [[nodiscard]] virtual int getInternalHeight() const = 0;
    [[nodiscard]] virtual int getInitX() const = 0;
    [[nodiscard]] virtual int getInitY() const = 0;
    [[nodiscard]] virtual int getInitWidth() const = 0;
    [[nodiscard]] virtual int getInitHeight() const = 0;
    /// How many halves of the free length lie before the box: 0 at the start, 1 centred, 2 at the end.
    [[nodiscard]] virtual int getHorizontalAlignMultiplier() const = 0;
    [[nodiscard]] virtual int getVerticalAlignMultiplier() const = 0;
    [[nodiscard]] virtual bool isHorizontalResizable() const = 0;
    [[nodiscard]] virtual bool isVerticalResizable() const = 0;
    [[nodiscard]] virtual bool isRegulator() const = 0;

    /// Offers the box a size, of which it takes what its rules allow.
    virtual void inscribe(int outerWidth, int outerHeight) = 0;
    virtual void position(int outerX, int outerY) = 0;
};

class ITreeLayoutBox : public ITreeLayoutDistributable {
public:
    /// Writes the rectangle, shifted, into the members x, y, width and height of a target, or its method `setSize`.
    virtual void apply(Object& target, int offsetX, int offsetY) const = 0;
    [[nodiscard]] virtual std::string toString() const = 0;
};

/// What all boxes have in common. By itself it keeps its size.
class AbstractBox : public TreeLayoutBox, public ITreeLayoutBox {
public:
    using TreeLayoutBox::TreeLayoutBox;

    int getX() const override { return x; }
    int getY() const override { return y; }
    int getMinWidth(int) const override { return outerWidthOf(minWidth); }
    int getMinHeight(int) const override { return outerHeightOf(minHeight); }
    int getMaxWidth(int) const override { return outerWidthOf(maxWidth); }
    int getMaxHeight(int) const override { return outerHeightOf(maxHeight); }
    double getRelativeWidth() const override;
    double getRelativeHeight() const override;
    int getWidth() const override { return outerWidthOf(getInternalWidth()); }
    int getHeight() const override { return outerHeightOf(getInternalHeight()); }
    int getInternalWidth() const override { return width; }
    int getInternalHeight() const override { return height; }
    int getInitX() const override { return initX; }
    int getInitY() const override { return initY; }
    int getInitWidth() const override { return initWidth; }
    int getInitHeight() const override { return initHeight; }
    int getHorizontalAlignMultiplier() const override;
    int getVerticalAlignMultiplier() const override;
    bool isHorizontalResizable() const override;
    bool isVerticalResizable() const override;
    bool isRegulator() const override { return regulator; }
    void inscribe(int, int) override {}
    void position(int outerX, int outerY) override;
    void apply(Object& target, int offsetX, int offsetY) const override;
    std::string toString() const override;

protected:
    [[nodiscard]] virtual const char* kindName() const { return "AbstractBox"; }
    virtual void applySize(Object& target) const;

    /// The inner length, within the limits, that an outer one gives.
    [[nodiscard]] int getActualWidth(int outerWidth) const;
    [[nodiscard]] int getActualHeight(int outerHeight) const;
    [[nodiscard]] int outerWidthOf(double innerWidth) const;
    [[nodiscard]] int outerHeightOf(double innerHeight) const;
    [[nodiscard]] bool writes(int property) const { return (ignore & property) == 0; }

private:
    [[nodiscard]] bool isAligned(int sides) const { return (align & sides) == sides; }
};

/// Takes the offered length on each axis on which it is stretched or has a share.
class ResizableBox : public AbstractBox {
public:
    using AbstractBox::AbstractBox;

    void inscribe(int outerWidth, int outerHeight) override;

protected:
    const char* kindName() const override { return "ResizableBox"; }
};

/// Keeps the proportions of its initial size.
class ScalableBox : public AbstractBox {
public:
    using AbstractBox::AbstractBox;

    int getMinWidth(int crossHeight) const override;
    int getMinHeight(int crossWidth) const override;
    int getMaxWidth(int crossHeight) const override;
    int getMaxHeight(int crossWidth) const override;
    bool isHorizontalResizable() const override { return true; }
    bool isVerticalResizable() const override { return true; }
    void inscribe(int outerWidth, int outerHeight) override;

protected:
    const char* kindName() const override { return "ScalableBox"; }

private:
    [[nodiscard]] TreeLayoutRect getSize(int outerWidth, int outerHeight) const;
};

/// Follows the size of its target on each axis on which it is neither stretched nor has a share.
class TargetControlledBox : public AbstractBox {
public:
    explicit TargetControlledBox(const Ref<Object>& target);

    int getInternalWidth() const override;
    int getInternalHeight() const override;
    void inscribe(int outerWidth, int outerHeight) override;

protected:
    const char* kindName() const override { return "TargetControlledBox"; }
    void applySize(Object& target) const override;

private:
    Weak<Object> _target;
};

}  // namespace tw
