#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>

#include "runtime/display/Geometry.h"
#include "runtime/object/Object.h"

namespace tw {

class Raster;
class SvgDocument;

/// The running program's rasters of vector art. Art that looks the same shares one, wherever it stands.
class ArtCache {
public:
    /// Places are relative to the area that was asked for.
    struct Picture {
        /// Without the transparent margins; null when nothing shows. Where no row changes from side to side, as in a
        /// backdrop, only a strip is kept, to be repeated across the ink.
        Ref<Raster> raster;
        Rect ink;
        Rect opaque;
    };

    ArtCache();
    ~ArtCache();

    /// An area of whole pixels of a document, whose view box the matrix places as if it were the unit square.
    [[nodiscard]] const Picture& picture(const Ref<const SvgDocument>& document, const Matrix& matrix,
                                         const Rect& area);

    /// After a picture of the screen: drops the parsed documents, the rasters of documents that have died and, of the
    /// rasters that the picture did not use, the stalest until all fit into the budget.
    void trim(std::size_t budgetBytes);
    [[nodiscard]] std::size_t bytes() const { return _bytes; }

private:
    class ParsedSvg;
    using Key = std::pair<const SvgDocument*, std::array<double, 8>>;

    struct Entry {
        Weak<const SvgDocument> document;
        Picture picture;
        std::uint64_t lastUse = 0;
    };

    [[nodiscard]] Picture rasterise(const Ref<const SvgDocument>& document, const Matrix& matrix, const Rect& area);

    std::map<Key, Entry> _entries;
    std::map<Ref<const SvgDocument>, Ref<ParsedSvg>> _parsed;
    std::set<Ref<const SvgDocument>> _reported;
    std::size_t _bytes = 0;
    std::uint64_t _now = 0;
};

}  // namespace tw
