/*
 * Builds nine-slice skins from pieces of a sheet. The constructors only store the pictures and the
 * grid's size; `construct` then makes a display object for each picture with `newPiece`, finds its
 * cell with `cellOf` and hands the set to the base class. Subclasses differ in the object they
 * make: one draws the picture once, the other tiles it. Skins given as rows of pieces pass through
 * `cellsOf` first, which lays them out as a full three by three grid.
 */
#include "components/skins/BitmapSprites.h"

#include <algorithm>

#include "components/skins/BitmapShape.h"
#include "runtime/display/BitmapData.h"
#include "runtime/object/ClassBuilder.h"

namespace tw {
namespace {

constexpr unsigned SIDE = 3;

/// The nine cells of rows of pieces.
Pieces cellsOf(const PieceRows& grid) {
    const bool oneColumn = std::ranges::all_of(grid, [](const Pieces& row) { return row.size() <= 1; });
    // Cells count row by row from the top left. A single row starts at 3 and fills 3, 4 and 5; a
    // single column starts at 1 and fills 1, 4 and 7; a lone piece lands in 4, the centre.
    const std::size_t firstCell = (grid.size() == 1 ? SIDE : 0) + (oneColumn ? 1 : 0);
    Pieces cells(Scale9GridSkin::CellCount);
    for (std::size_t row = 0; row < grid.size(); ++row) {
        for (std::size_t column = 0; column < grid[row].size(); ++column) {
            const std::size_t cell = firstCell + row * SIDE + column;
            // A fourth row would start beyond the last cell and is dropped.
            if (cell < cells.size()) cells[cell] = grid[row][column];
        }
    }
    return cells;
}

}  // namespace

PixelGridSkin::PixelGridSkin(Pieces cells, unsigned rows, unsigned columns, bool smoothing)
    : _pictures(std::move(cells)), _rows(rows), _columns(columns), _smoothing(smoothing) {}

// The pieces are made here and not in the constructor, where a virtual call could not reach the
// subclass's `newPiece`.
void PixelGridSkin::construct() {
    Scale9GridSkin::construct();
    _enabled = true;
    Cells pieces;
    // Pictures beyond rows times columns are ignored. For a full grid this also keeps the index
    // below nine, as the cast in `cellOf` needs.
    const std::size_t count = std::min(_pictures.size(), std::size_t{_rows} * _columns);
    for (std::size_t index = 0; index < count; ++index) {
        if (!_pictures[index]) continue;
        const auto piece = addChild(newPiece(_pictures[index], _smoothing));
        if (const auto cell = cellOf(index)) pieces[*cell] = piece;
    }
    create(std::move(pieces));
    // The minimal size depends on the pieces, so it is taken after `create` has received them.
    takeMinimalSize();
}

void PixelGridSkin::setWidth(double width) {
    Scale9GridSkin::setWidth(roundHalfUp(width));
}

void PixelGridSkin::setHeight(double height) {
    Scale9GridSkin::setHeight(roundHalfUp(height));
}

std::optional<Scale9GridSkin::Cell> PixelGridSkin::cellOf(std::size_t index) const {
    // The cast relies on `Cell` numbering the cells row by row from the top left.
    if (_rows == SIDE && _columns == SIDE) return static_cast<Cell>(index);
    // A grid of three rows by one column maps indices 0, 1 and 2 to top, centre and bottom; later
    // indices have no cell.
    if (_rows == SIDE && index < SIDE) return std::array{Top, Center, Bottom}[index];
    if (_columns == SIDE && index < SIDE) return std::array{Left, Center, Right}[index];
    if (index == 0) return Center;
    return std::nullopt;
}

void BitmapSprite::describe(ClassBuilder<BitmapSprite>& type) {
    type.extends<Scale9GridSkin>();
    type.constructor<Pieces, unsigned, unsigned, bool>({false});
}

Ref<DisplayObject> BitmapSprite::newPiece(const Ref<BitmapData>& picture, bool smoothing) const {
    auto piece = make<Shape>();
    // The shape is drawn once at the picture's own size, so any other size comes from scaling the
    // shape.
    piece->graphics().beginBitmapFill(picture, {}, /*repeat=*/false, smoothing);
    piece->graphics().drawRect(0, 0, picture->width(), picture->height());
    piece->graphics().endFill();
    return piece;
}

BitmapSprite2D::BitmapSprite2D(const PieceRows& grid, bool smoothing)
    : BitmapSprite(cellsOf(grid), SIDE, SIDE, smoothing) {}

void BitmapSprite2D::describe(ClassBuilder<BitmapSprite2D>& type) {
    type.extends<BitmapSprite>();
    type.constructor<PieceRows, bool>({false});
}

BitmapShapeSprite::BitmapShapeSprite(const PieceRows& grid, bool smoothing)
    : PixelGridSkin(cellsOf(grid), SIDE, SIDE, smoothing) {}

void BitmapShapeSprite::describe(ClassBuilder<BitmapShapeSprite>& type) {
    type.extends<Scale9GridSkin>();
    type.constructor<PieceRows, bool>({false});
}

Ref<DisplayObject> BitmapShapeSprite::newPiece(const Ref<BitmapData>& picture, bool smoothing) const {
    // Kept to the top left, the picture is not scaled: the tiles start in that corner, and a
    // resized shape redraws itself with more or fewer of them.
    return make<BitmapShape>(picture, BitmapShape::TOP_LEFT, smoothing, /*repeat=*/true);
}

}  // namespace tw
