#pragma once

#include "components/skins/IBitmapSplitter.h"
#include "components/skins/Scale9GridSkin.h"

namespace tw {

/// The base of the nine-slices of a sheet's pieces, which they share and never dispose. They start at their minimal
/// size, and round every size to whole pixels.
class PixelGridSkin : public Scale9GridSkin {
public:
    void setWidth(double width) override;
    void setHeight(double height) override;

protected:
    PixelGridSkin(Pieces cells, unsigned rows, unsigned columns, bool smoothing);

    void construct() override;
    [[nodiscard]] virtual Ref<DisplayObject> newPiece(const Ref<BitmapData>& picture, bool smoothing) const = 0;

private:
    /// None for a picture that the grid has no place for.
    [[nodiscard]] std::optional<Cell> cellOf(std::size_t index) const;

    Pieces _pictures;
    unsigned _rows;
    unsigned _columns;
    bool _smoothing;
};

/// A nine-slice that stretches its pictures.
class BitmapSprite : public PixelGridSkin {
public:
    /// Three by three cells are the whole grid, three rows its middle column and three columns its middle row; of any
    /// other number the first is the centre.
    BitmapSprite(Pieces cells, unsigned rows, unsigned columns, bool smoothing = false)
        : PixelGridSkin(std::move(cells), rows, columns, smoothing) {}
    static void describe(ClassBuilder<BitmapSprite>& type);

protected:
    Ref<DisplayObject> newPiece(const Ref<BitmapData>& picture, bool smoothing) const override;
};

/// The same from rows of pieces. A single row or column lies through the middle of the grid.
class BitmapSprite2D : public BitmapSprite {
public:
    explicit BitmapSprite2D(const PieceRows& grid, bool smoothing = false);
    static void describe(ClassBuilder<BitmapSprite2D>& type);
};

/// A nine-slice from rows of pieces that tiles its pictures.
class BitmapShapeSprite : public PixelGridSkin {
public:
    explicit BitmapShapeSprite(const PieceRows& grid, bool smoothing = false);
    static void describe(ClassBuilder<BitmapShapeSprite>& type);

protected:
    Ref<DisplayObject> newPiece(const Ref<BitmapData>& picture, bool smoothing) const override;
};

}  // namespace tw
