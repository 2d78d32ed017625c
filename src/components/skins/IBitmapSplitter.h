#pragma once

#include <limits>
#include <vector>

#include "runtime/object/Object.h"

namespace tw {

class BitmapData;
class Container;

using Pieces = std::vector<Ref<BitmapData>>;
/// Rows from top to bottom, each from left to right.
using PieceRows = std::vector<Pieces>;

/// Cuts a sheet of pictures into rows of pieces.
class IBitmapSplitter {
public:
    /// As an end: up to the last row or column.
    static constexpr int ALL = std::numeric_limits<int>::max();

    virtual ~IBitmapSplitter() = default;

    /// Clears, and cuts the source. A picture that is no sheet is its own only piece.
    virtual void split() = 0;
    /// Clears, and finds the rows and columns without making pieces.
    virtual void test() = 0;
    /// Disposes and forgets the pieces, but never disposes the source.
    virtual void clear() = 0;
    /// Adds a bitmap of each piece, in their rows and one pixel apart.
    virtual void draw(Container& container) const = 0;

    [[nodiscard]] virtual Ref<BitmapData> source() const = 0;
    /// Does not cut again.
    virtual void setSource(Ref<BitmapData> source) = 0;

    [[nodiscard]] virtual const PieceRows& data() const = 0;
    [[nodiscard]] virtual int rows() const = 0;
    /// The length of the longest row.
    [[nodiscard]] virtual int columns() const = 0;
    /// Null outside the pieces.
    [[nodiscard]] virtual Ref<BitmapData> getAt(int row, int column) const = 0;
    /// Up to but without `row1` and `column1`.
    [[nodiscard]] virtual PieceRows getRange(int row0, int column0, int row1 = ALL, int column1 = ALL) const = 0;
    /// Row after row in one list, up to but without `row1`, and up to and with `column1`.
    [[nodiscard]] virtual Pieces getArray(int row0, int column0, int row1 = ALL, int column1 = ALL) const = 0;
    [[nodiscard]] virtual Pieces toArray() const = 0;
};

}  // namespace tw
