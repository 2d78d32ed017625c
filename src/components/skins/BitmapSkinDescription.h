#pragma once

#include "components/skins/IBitmapSplitter.h"

namespace tw {

/// The small language that places pieces of a sheet in the nine cells of a nine-slice skin, from the top left on.
///
///     1:2        the piece in row 1, column 2 goes to the next cell
///     0:0-2:2    a rectangle of pieces, cut at the edges of the grid
///     |          parts two cells; where no piece came before it, it leaves one empty
///     ,          ends a row of the grid; where no piece came before it, it may leave one empty
class BitmapSkinDescription {
public:
    /// Nine cells, null where nothing is placed. Throws for a malformed description.
    [[nodiscard]] static Pieces parse(std::string_view description, const IBitmapSplitter& sheet);
};

}  // namespace tw
