#pragma once

#include "components/skins/IBitmapSplitter.h"
#include "runtime/display/Geometry.h"
#include "services/tools/IDestructor.h"

namespace tw {

/// Cuts a sheet whose pictures stand in rows, set apart by a key colour that none of them holds:
///
///     ########    the top line gives the key colour, alpha included
///     aa#bbb#c    a row starts in column 0, and key columns part its pictures
///     aa#bbb##    the first picture is the tallest; key colour fills up below the others
///     ########    key lines part the rows
///     ddddd#ee
class RowBitmapSplitter : public Object, public IBitmapSplitter, public IDestructor {
public:
    explicit RowBitmapSplitter(Ref<BitmapData> source) : _source(std::move(source)) {}
    static void describe(ClassBuilder<RowBitmapSplitter>& type);

    void split() override;
    void test() override;
    void clear() override;
    void draw(Container& container) const override;
    /// Forgets the pieces, which stay usable, and disposes the source.
    void destructor() override;

    Ref<BitmapData> source() const override { return _source; }
    void setSource(Ref<BitmapData> source) override { _source = std::move(source); }

    /// Where `split` or `test` found the pictures on the sheet.
    [[nodiscard]] const std::vector<std::vector<Rect>>& areas() const { return _areas; }
    const PieceRows& data() const override { return _pieces; }
    int rows() const override { return static_cast<int>(_areas.size()); }
    int columns() const override;
    Ref<BitmapData> getAt(int row, int column) const override;
    PieceRows getRange(int row0, int column0, int row1 = ALL, int column1 = ALL) const override;
    Pieces getArray(int row0, int column0, int row1 = ALL, int column1 = ALL) const override;
    Pieces toArray() const override { return getArray(0, 0); }

private:
    [[nodiscard]] Ref<BitmapData> cut(const Rect& area);

    Ref<BitmapData> _source;
    std::vector<std::vector<Rect>> _areas;
    PieceRows _pieces;
    Pieces _copies;  // the pieces that are this splitter's to dispose
};

}  // namespace tw
