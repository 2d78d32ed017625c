#pragma once

#include <array>

#include "runtime/display/Container.h"

namespace tw {

/// Up to nine pieces in three rows and columns. Setting its size stretches the edges and the centre and keeps the
/// corners; below the size of its fixed pieces it is clipped, as the later of the two setters decides.
class Scale9GridSkin : public Container {
public:
    enum Cell { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, CellCount };
    /// Null where there is no piece.
    using Cells = std::array<Ref<DisplayObject>, CellCount>;

    static void describe(ClassBuilder<Scale9GridSkin>& type);

    /// Takes the pieces, which the caller has added as children, and sets the positions that no size changes.
    void create(Cells pieces);

    double width() const override { return _enabled ? _width : Container::width(); }
    void setWidth(double width) override;
    double height() const override { return _enabled ? _height : Container::height(); }
    void setHeight(double height) override;

    /// Writing a piece neither adds nor moves it.
    [[nodiscard]] const Ref<DisplayObject>& topLeft() const { return _pieces[TopLeft]; }
    void setTopLeft(Ref<DisplayObject> piece) { _pieces[TopLeft] = std::move(piece); }
    [[nodiscard]] const Ref<DisplayObject>& top() const { return _pieces[Top]; }
    void setTop(Ref<DisplayObject> piece) { _pieces[Top] = std::move(piece); }
    [[nodiscard]] const Ref<DisplayObject>& topRight() const { return _pieces[TopRight]; }
    void setTopRight(Ref<DisplayObject> piece) { _pieces[TopRight] = std::move(piece); }
    [[nodiscard]] const Ref<DisplayObject>& left() const { return _pieces[Left]; }
    void setLeft(Ref<DisplayObject> piece) { _pieces[Left] = std::move(piece); }
    [[nodiscard]] const Ref<DisplayObject>& center() const { return _pieces[Center]; }
    void setCenter(Ref<DisplayObject> piece) { _pieces[Center] = std::move(piece); }
    [[nodiscard]] const Ref<DisplayObject>& right() const { return _pieces[Right]; }
    void setRight(Ref<DisplayObject> piece) { _pieces[Right] = std::move(piece); }
    [[nodiscard]] const Ref<DisplayObject>& bottomLeft() const { return _pieces[BottomLeft]; }
    void setBottomLeft(Ref<DisplayObject> piece) { _pieces[BottomLeft] = std::move(piece); }
    [[nodiscard]] const Ref<DisplayObject>& bottom() const { return _pieces[Bottom]; }
    void setBottom(Ref<DisplayObject> piece) { _pieces[Bottom] = std::move(piece); }
    [[nodiscard]] const Ref<DisplayObject>& bottomRight() const { return _pieces[BottomRight]; }
    void setBottomRight(Ref<DisplayObject> piece) { _pieces[BottomRight] = std::move(piece); }

protected:
    /// Shrinks the skin to its edges or, where it has none, to its centre.
    void takeMinimalSize();

    /// Until a subclass switches this on, a size scales the whole skin.
    bool _enabled = false;

private:
    using Getter = double (DisplayObject::*)() const;
    using Setter = void (DisplayObject::*)(double);

    /// Of the first of the pieces that exists; 0 when none does.
    [[nodiscard]] double first(Getter length, std::initializer_list<Cell> cells) const;
    [[nodiscard]] double sum(Getter length, std::initializer_list<Cell> cells) const;
    void setEach(Setter setter, double value, std::initializer_list<Cell> cells);
    void setClipped(bool clipped);

    Cells _pieces;
    Ref<Shape> _clip;
    double _width = 0;
    double _height = 0;
};

}  // namespace tw
