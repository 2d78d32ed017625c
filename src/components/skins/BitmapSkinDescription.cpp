/*
 * Reads a skin description from left to right and fills nine cells with pieces taken from a sheet.
 * `read` handles one item at a time: a separator, a single piece or a range. Two values carry over
 * between items: `_position`, the next cell counted row by row, and `_afterPiece`, which tells a
 * separator whether a piece came just before it. Reading moves `_rest` forward, and text that fits
 * no item ends in an error that quotes what is left.
 */
#include "components/skins/BitmapSkinDescription.h"

#include <algorithm>
#include <optional>

#include "runtime/object/Error.h"
#include "runtime/object/Texts.h"

namespace tw {
namespace {

constexpr int SIDE = 3;
constexpr int CELLS = SIDE * SIDE;

/// A piece's row and column on the sheet.
struct Place {
    int row;
    int column;
};

/// Takes the digits that the text begins with; none when it begins otherwise.
std::optional<int> takeNumber(std::string_view& text) {
    // Capping the value at every digit keeps a long run of digits from overflowing an int, while
    // all its digits are still consumed.
    constexpr int BEYOND_ANY_SHEET = 1'000'000;
    std::optional<int> number;
    for (; !text.empty() && isDigit(text.front()); text.remove_prefix(1)) {
        number = std::min(number.value_or(0) * 10 + (text.front() - '0'), BEYOND_ANY_SHEET);
    }
    return number;
}

class DescriptionReader {
public:
    DescriptionReader(std::string_view description, const IBitmapSplitter& sheet) : _rest(description), _sheet(sheet) {}

    // Each item either consumes text or throws, so the loop ends. An empty or blank description
    // gives nine empty cells.
    Pieces read() {
        while (!trimStart(_rest).empty()) readItem();
        return _cells;
    }

private:
    void readItem() {
        const bool afterPiece = std::exchange(_afterPiece, false);
        if (take('|')) {
            // A piece has already moved the position on, so only a bar without one skips a cell:
            // 0:0||0:1 fills cells 0 and 2.
            if (!afterPiece) ++_position;
        } else if (take(',')) {
            // Moves to the start of the next row, unless a piece has just completed one. In
            // 1:1,,2:2 the position goes from 1 to 3 and then to 6, leaving the middle row empty.
            if (!afterPiece || _position % SIDE != 0) _position += SIDE - _position % SIDE;
        } else {
            readPieces();
            _afterPiece = true;
        }
    }

    void readPieces() {
        const Place first = readFirstPlace();
        if (take('-')) {
            putRange(first, readLastPlace());
        } else {
            put(_position++, first);
        }
    }

    Place readFirstPlace() {
        auto text = trimStart(_rest);
        if (const auto row = takeNumber(text); row && text.starts_with(':')) {
            text.remove_prefix(1);
            if (const auto column = takeNumber(text)) {
                // The text is taken only once the whole place has matched, so an error quotes it
                // from its beginning. No blanks may stand around this colon.
                _rest = text;
                return {*row, *column};
            }
        }
        fail("incorrect token");
    }

    /// Unlike the first, it may have blanks within.
    Place readLastPlace() {
        // The row is read in a statement of its own because the colon has to be consumed before
        // the column.
        const int row = readNumber();
        if (!take(':')) fail(R"(^\s*: expected)");
        return {row, readNumber()};
    }

    int readNumber() {
        auto text = trimStart(_rest);
        const auto number = takeNumber(text);
        if (!number) fail(R"(^\s*\d+ expected)");
        _rest = text;
        return *number;
    }

    bool take(char sign) {
        const auto text = trimStart(_rest);
        if (!text.starts_with(sign)) return false;
        _rest = text.substr(1);
        return true;
    }

    void putRange(Place first, Place last) {
        // Both sizes are fixed before the loop moves the position. A range that runs backwards, or
        // starts past the grid, gives no rows and places nothing.
        const int height = std::min(last.row - first.row + 1, SIDE - _position / SIDE);
        const int width = std::min(last.column - first.column + 1, SIDE - _position % SIDE);
        // The position ends in the same column, one row below the range: 0:0-1:2 from cell 0 fills
        // cells 0 to 5 and leaves it at 6.
        for (int down = 0; down < height; ++down, _position += SIDE) {
            for (int across = 0; across < width; ++across)
                put(_position + across, {first.row + down, first.column + across});
        }
    }

    void put(int cell, Place place) {
        // Pieces past the ninth cell are dropped without an error, and the sheet is not asked for
        // them.
        if (cell < CELLS) _cells[static_cast<std::size_t>(cell)] = _sheet.getAt(place.row, place.column);
    }

    [[noreturn]] void fail(const std::string& problem) const {
        throw Error("BitmapSkinDescription error: " + problem + " at " + std::string(_rest));
    }

    // The view and the sheet are borrowed, so both must outlive the reader; `parse` uses it up
    // within one expression.
    std::string_view _rest;
    const IBitmapSplitter& _sheet;
    Pieces _cells = Pieces(CELLS);
    int _position = 0;
    bool _afterPiece = false;
};

}  // namespace

Pieces BitmapSkinDescription::parse(std::string_view description, const IBitmapSplitter& sheet) {
    return DescriptionReader(description, sheet).read();
}

}  // namespace tw
