/*
 * Locates the pictures of a sheet by looking for separator pixels, then copies each into a bitmap
 * of its own. `test` fills only `_areas`; `split` runs `test` and then cuts a piece for each area,
 * so the counts of rows and columns hold after either, but pieces exist only after `split`. Both
 * start with `clear`. `_copies` lists the bitmaps made here, apart from `_pieces`, because a piece
 * can also be the source itself, which `clear` must leave alone. A new source changes no results
 * until the next `split` or `test`.
 */
#include "components/skins/RowBitmapSplitter.h"

#include <algorithm>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/object/ClassBuilder.h"
#include "runtime/object/Error.h"

namespace tw {
namespace {

using Areas = std::vector<std::vector<Rect>>;

Rect areaOf(int x, int y, int width, int height) {
    return {static_cast<double>(x), static_cast<double>(y), static_cast<double>(width), static_cast<double>(height)};
}

/// Finds the pictures of a sheet, reading as few pixels as it can.
class SheetSurvey {
public:
    explicit SheetSurvey(const BitmapData& sheet)
        : _sheet(sheet), _width(sheet.width()), _height(sheet.height()), _key(sheet.getPixel32(0, 0)) {}

    [[nodiscard]] Areas areas() const {
        if (!isSheet()) return {{_sheet.rect()}};
        Areas rows;
        // Starts below the key line. Each row takes at least one line, so `top` always advances
        // and the loop ends.
        for (int top = 1; top < _height;) top = readRow(top, rows.emplace_back());
        return rows;
    }

private:
    struct Pixel {
        int x;
        int y;
    };

    [[nodiscard]] bool isKey(int x, int y) const { return _sheet.getPixel32(x, y) == _key; }
    [[nodiscard]] bool isSheet() const {
        // Only samples the top line. The size checks stand first so that the pixels read after
        // them exist.
        return _width > 1 && _height > 1 && isKey(1, 0) && isKey(_width - 1, 0) && !isKey(0, 1);
    }

    /// Gives the top of the next row.
    int readRow(int top, std::vector<Rect>& row) const {
        const Pixel corner = cornerOfFirst(top);
        // The corner belongs to the picture, hence the added ones. In the sheet drawn at the
        // class, the first row has top 1 and corner 1, 2, which gives an area 2 wide and 2 high.
        row.push_back(areaOf(0, top, corner.x + 1, corner.y - top + 1));
        int nextTop = corner.y + 1;
        while (nextTop < _height && isKey(0, nextTop)) ++nextTop;

        // Skips the separator right of the corner, then reads key pixels along the top line alone,
        // so the pictures must begin on that line.
        for (int left = corner.x + 2; left < _width;) {
            int end = left;
            while (end < _width && !isKey(end, top)) ++end;
            // Adjacent key columns give an empty run, which is no picture. The height comes from
            // the picture's left column, searched upward from the line above the next row.
            if (end > left) row.push_back(areaOf(left, top, end - left, lastLine(left, top, nextTop - 1) - top + 1));
            left = end + 1;
        }
        return nextTop;
    }

    /// The bottom right pixel of a row's first picture: down the diagonal to one separator, then along to the other.
    [[nodiscard]] Pixel cornerOfFirst(int top) const {
        Pixel limit{_width - 1, _height - 1};
        Pixel at{0, top};
        // Each pass either steps diagonally or lowers a limit to the present position, which ends
        // the loop. A picture 5 wide and 2 high from top 1 meets the line below at 1, 2; the walk
        // to the right then finds the corner at 4, 2.
        while (at.x < limit.x && at.y < limit.y) {
            const Pixel next{at.x + 1, at.y + 1};
            const bool lineBelow = isKey(next.x, next.y) && isKey(at.x, next.y);
            const bool columnBeside = isKey(next.x, next.y) && isKey(next.x, at.y);
            if (lineBelow) limit.y = at.y;
            if (columnBeside) limit.x = at.x;
            if (!lineBelow && !columnBeside) at = next;
        }
        while (at.x < limit.x && !isKey(at.x + 1, at.y)) ++at.x;
        while (at.y < limit.y && !isKey(at.x, at.y + 1)) ++at.y;
        return at;
    }

    // Stops at `top`, so a picture is at least one line high.
    [[nodiscard]] int lastLine(int x, int top, int bottom) const {
        while (bottom > top && isKey(x, bottom)) --bottom;
        return bottom;
    }

    const BitmapData& _sheet;
    int _width;
    int _height;
    std::uint32_t _key;
};

/// The items from `begin` up to `end`, as far as there are any.
template <class Item>
std::vector<Item> slice(const std::vector<Item>& items, int begin, int end) {
    const int count = static_cast<int>(items.size());
    begin = std::clamp(begin, 0, count);
    // The end is held between `begin` and the count, so a reversed range is empty and `ALL` means
    // the rest: of three items, 1 to `ALL` gives the last two.
    return {items.begin() + begin, items.begin() + std::clamp(end, begin, count)};
}

}  // namespace

void RowBitmapSplitter::describe(ClassBuilder<RowBitmapSplitter>& type) {
    type.constructor<Ref<BitmapData>>();
    type.property("source", &RowBitmapSplitter::source, &RowBitmapSplitter::setSource);
    type.property("data", &RowBitmapSplitter::data);
    type.property("areas", &RowBitmapSplitter::areas);
    type.property("rows", &RowBitmapSplitter::rows);
    type.property("columns", &RowBitmapSplitter::columns);
    type.method("split", &RowBitmapSplitter::split);
    type.method("test", &RowBitmapSplitter::test);
    type.method("clear", &RowBitmapSplitter::clear);
    type.method("draw", &RowBitmapSplitter::draw);
    type.method("getAt", &RowBitmapSplitter::getAt);
    type.method("getRange", &RowBitmapSplitter::getRange, {ALL, ALL});
    type.method("getArray", &RowBitmapSplitter::getArray, {ALL, ALL});
    type.method("toArray", &RowBitmapSplitter::toArray);
    type.method("destructor", &RowBitmapSplitter::destructor);
}

void RowBitmapSplitter::split() {
    test();
    for (const auto& areas : _areas) {
        Pieces& row = _pieces.emplace_back();
        for (const Rect& area : areas) row.push_back(cut(area));
    }
}

void RowBitmapSplitter::test() {
    clear();
    // Thrown after clearing, so a failed call leaves no old results behind.
    if (!_source) throw Error("The sheet splitter has no source");
    _areas = SheetSurvey(*_source).areas();
}

void RowBitmapSplitter::clear() {
    for (const auto& piece : std::exchange(_copies, {})) {
        // A piece taken from here may have been set as the new source, and it must survive to be
        // cut.
        if (piece != _source) piece->dispose();
    }
    _pieces.clear();
    _areas.clear();
}

void RowBitmapSplitter::draw(Container& container) const {
    attempt([&] {
        int top = 0;
        for (const auto& row : _pieces) {
            int left = 0;
            int tallest = 0;
            for (const auto& piece : row) {
                const auto bitmap = make<Bitmap>(piece);
                bitmap->setMatrix(Matrix::translation(left, top));
                left += piece->width() + 1;
                tallest = std::max(tallest, piece->height());
                container.addChild(bitmap);
            }
            top += tallest + 1;
        }
    });
}

void RowBitmapSplitter::destructor() {
    // Emptied first so that `clear` finds nothing to dispose and pieces already handed out keep
    // their pixels.
    _copies.clear();
    clear();
    // The exchange leaves null behind, so a second call does not dispose the source again.
    if (const auto source = std::exchange(_source, nullptr)) source->dispose();
}

int RowBitmapSplitter::columns() const {
    std::size_t longest = 0;
    for (const auto& row : _areas) longest = std::max(longest, row.size());
    return static_cast<int>(longest);
}

Ref<BitmapData> RowBitmapSplitter::getAt(int row, int column) const {
    // A negative index turns into a huge unsigned one and fails the bounds check below.
    const auto down = static_cast<std::size_t>(row);
    const auto across = static_cast<std::size_t>(column);
    return down < _pieces.size() && across < _pieces[down].size() ? _pieces[down][across] : nullptr;
}

PieceRows RowBitmapSplitter::getRange(int row0, int column0, int row1, int column1) const {
    PieceRows range = slice(_pieces, row0, row1);
    // A row too short for `column0` stays as an empty row, so the rows keep their places.
    for (auto& row : range) row = slice(row, column0, column1);
    return range;
}

Pieces RowBitmapSplitter::getArray(int row0, int column0, int row1, int column1) const {
    Pieces pieces;
    // `getRange` leaves its end out, so an inclusive column 2 is passed as 3. `ALL` is passed as
    // it is, since adding one would overflow.
    for (const auto& row : getRange(row0, column0, row1, column1 == ALL ? ALL : column1 + 1)) {
        pieces.insert(pieces.end(), row.begin(), row.end());
    }
    return pieces;
}

Ref<BitmapData> RowBitmapSplitter::cut(const Rect& area) {
    // An area that covers the whole sheet needs no copy, and by staying out of `_copies` the
    // source is not disposed as a piece.
    if (area == _source->rect()) return _source;
    auto piece = make<BitmapData>(toInt32(area.width), toInt32(area.height));
    piece->copyPixels(*_source, area, {});
    _copies.push_back(piece);
    return piece;
}

}  // namespace tw
