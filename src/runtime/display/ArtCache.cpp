/*
 * Turns SVG documents into cairo rasters through librsvg and keeps them for reuse. An entry is
 * keyed by the document's address, the finely rounded matrix relative to the asked area, and the
 * area's size. On a miss, the document is parsed if need be, painted over the whole area,
 * surveyed, and cut down to what shows. The byte total follows the entries as they come and go,
 * and the clock advances once for each trim, so that entries used since the last trim can be told
 * from stale ones.
 */
#include "runtime/display/ArtCache.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/Runtime.h"
#include "runtime/display/Pixels.h"
#include "runtime/display/Raster.h"
#include "runtime/display/VectorArt.h"
#include "runtime/object/Error.h"
#include "runtime/object/Numbers.h"

namespace tw {
namespace {

/// Differences in placing below this share of a pixel do not show.
constexpr double FINEST = 1.0 / 64;
/// What an entry is taken to cost beside its pixels, so that empty ones are bounded too.
constexpr std::size_t ENTRY_BYTES = 512;

/// Wide enough for its copies to be drawn as fast as the whole.
constexpr double STRIP_WIDTH = 128;

// Counts the raster that is kept, not the ink it covers: a strip of 128 pixels under ink 600 high
// costs 512 + 128 * 600 * 4 = 307712 bytes. The same sum is added and later subtracted, so a
// stored picture must not change in between.
std::size_t bytesOf(const ArtCache::Picture& picture) {
    const double width = picture.raster ? picture.raster->pixels().width : 0;
    return ENTRY_BYTES + static_cast<std::size_t>(width * picture.ink.height) * sizeof(std::uint32_t);
}

// Compares each row with itself shifted by one pixel, which matches only if all its pixels are
// equal. Rows must not be empty. As margins are compared too, a row that passes and shows anything
// shows from side to side.
bool hasPlainRows(const PixelBuffer& buffer) {
    for (int y = 0; y < buffer.height; ++y) {
        const auto row = rowOf(buffer, y);
        if (!std::equal(row.begin() + 1, row.end(), row.begin())) return false;
    }
    return true;
}

// Takes ownership of the error. The text belongs to it, so it is copied before the error is freed.
[[noreturn]] void fail(GError* error) {
    const std::string message = error ? error->message : "unknown error";
    g_clear_error(&error);
    throw Error(message);
}

/// Finds what is not transparent, and the tallest band of rows that are opaque from side to side.
ArtCache::Picture survey(const PixelBuffer& buffer) {
    const auto shows = [](std::uint32_t pixel) { return pixel != 0; };
    ArtCache::Picture found;
    Rect band;
    for (int y = 0; y < buffer.height; ++y) {
        const auto row = rowOf(buffer, y);
        const auto first = std::ranges::find_if(row, shows);
        // The backward search stops where the forward one did. In a row whose pixels 2 to 5 show,
        // first is at 2 and last at 6, a width of 4; in a blank row both are at the end and the
        // width is 0.
        const auto last = std::find_if(row.rbegin(), std::reverse_iterator(first), shows).base();
        const Rect ink{static_cast<double>(first - row.begin()), static_cast<double>(y),
                       static_cast<double>(last - first), 1};
        if (!ink.isEmpty()) found.ink = found.ink.united(ink);
        const bool opaque = std::ranges::all_of(row, [](std::uint32_t pixel) { return pixel >= OPAQUE_BLACK; });
        // A row that is not wholly opaque starts the band afresh, so a band never spans a gap.
        band = opaque ? band.united(ink) : Rect{};
        if (band.height > found.opaque.height) found.opaque = band;
    }
    return found;
}

}  // namespace

class ArtCache::ParsedSvg {
public:
    // Without a base address, the library loads nothing that the document refers to.
    explicit ParsedSvg(std::string_view source) {
        GError* error = nullptr;
        _handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(source.data()), source.size(), &error));
        if (!_handle) fail(error);
    }

    // Shrinks the document to the unit square before the matrix applies: in one of 200 by 100, the
    // far corner goes to (1, 1) and from there to where the matrix puts it. If the transform can't
    // be set, nothing is painted and the picture stays blank.
    void render(cairo_t* context, const Matrix& matrix) const {
        const RsvgRectangle viewport = naturalSize();
        if (!setTransform(context, Matrix::scaling(1 / viewport.width, 1 / viewport.height).then(matrix))) return;
        clipTo(context, {0, 0, viewport.width, viewport.height});
        GError* error = nullptr;
        if (!rsvg_handle_render_document(_handle.get(), context, &viewport, &error)) fail(error);
    }

private:
    // Prefers the view box and falls back on a size in pixels. Only the size is used, since the
    // viewport starts at 0: a view box of "10 10 200 100" gives 200 by 100.
    [[nodiscard]] RsvgRectangle naturalSize() const {
        gboolean hasViewBox = FALSE;
        RsvgRectangle box{};
        rsvg_handle_get_intrinsic_dimensions(_handle.get(), nullptr, nullptr, nullptr, nullptr, &hasViewBox, &box);
        if (!hasViewBox && !rsvg_handle_get_intrinsic_size_in_pixels(_handle.get(), &box.width, &box.height)) {
            throw Error("it has neither a view box nor a size");
        }
        return {0, 0, box.width, box.height};
    }

    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> _handle{nullptr, g_object_unref};
};

ArtCache::ArtCache() = default;

ArtCache::~ArtCache() = default;

const ArtCache::Picture& ArtCache::picture(const Ref<const SvgDocument>& document, const Matrix& matrix,
                                           const Rect& area) {
    // Rounds to 64ths, so that 10.003 and 10 give the same key and share a raster.
    const auto fine = [](double value) { return std::round(value / FINEST) * FINEST; };
    // Taking off the area's corner makes the key independent of the place: an offset of 105.25 in
    // an area at 100 and one of 305.25 in an area at 300 both become 5.25.
    const Matrix m{fine(matrix.a), fine(matrix.b),           fine(matrix.c),
                   fine(matrix.d), fine(matrix.tx - area.x), fine(matrix.ty - area.y)};
    const auto [place, isNew] =
        _entries.try_emplace({document.get(), {m.a, m.b, m.c, m.d, m.tx, m.ty, area.width, area.height}});
    Entry& entry = place->second;
    entry.lastUse = _now;
    if (entry.document.lock() == document) return entry.picture;

    // An old entry here is that of a document which died at this address.
    if (!isNew) _bytes -= bytesOf(std::exchange(entry.picture, {}));
    // Set before rasterising, so that a document that fails keeps its blank picture under this key
    // and is not tried again at each use.
    entry.document = document;
    try {
        entry.picture = rasterise(document, m, area);
    } catch (const Error& error) {
        // The insertion succeeds only at a document's first failure, so failing at several sizes
        // is reported once.
        if (_reported.insert(document).second) reportError("Can't draw " + document->name() + ": " + error.what());
    }
    _bytes += bytesOf(entry.picture);
    return entry.picture;
}

ArtCache::Picture ArtCache::rasterise(const Ref<const SvgDocument>& document, const Matrix& matrix, const Rect& area) {
    auto& parsed = _parsed[document];
    if (!parsed) parsed = std::make_shared<ParsedSvg>(document->source().view());
    auto whole = std::make_shared<Raster>(toInt32(area.width), toInt32(area.height));
    whole->paint({}, [&](cairo_t* context) { parsed->render(context, matrix); });

    Picture picture = survey(whole->pixels());
    const Rect& ink = picture.ink;
    // The ink keeps its full width even when the raster is narrower: plain ink 800 wide keeps 128
    // columns, while ink 100 wide is kept whole.
    const double keptWidth = ink.width > STRIP_WIDTH && hasPlainRows(whole->pixels()) ? STRIP_WIDTH : ink.width;
    if (keptWidth == area.width && ink.height == area.height) {
        picture.raster = std::move(whole);
    } else if (!ink.isEmpty()) {
        picture.raster = std::make_shared<Raster>(toInt32(keptWidth), toInt32(ink.height));
        picture.raster->paint(ink.topLeft(), [&](cairo_t* context) { whole->blit(context, {}, 1); });
    }
    return picture;
}

// Needs to run after each picture of the screen, as it also moves the clock on. References that
// picture() returned may dangle afterwards.
void ArtCache::trim(std::size_t budgetBytes) {
    _parsed.clear();
    std::erase_if(_entries, [this](const auto& entry) {
        const bool dead = entry.second.document.expired();
        if (dead) _bytes -= bytesOf(entry.second.picture);
        return dead;
    });
    while (_bytes > budgetBytes) {
        const auto stalest =
            std::ranges::min_element(_entries, {}, [](const auto& entry) { return entry.second.lastUse; });
        // If even the stalest entry was used since the last trim, all were. They stay, although
        // the total is then above the budget.
        if (stalest->second.lastUse == _now) break;
        _bytes -= bytesOf(stalest->second.picture);
        _entries.erase(stalest);
    }
    ++_now;
}

}  // namespace tw
