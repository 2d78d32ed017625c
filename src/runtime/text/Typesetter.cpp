/*
 * Loads fonts at a size for measuring and provides the layouts in which text is shaped. Embedded
 * fonts go into Fontconfig's application set, which the whole process shares, while each
 * typesetter keeps its own list from a program's family names to the installed ones. A request for
 * a font is first looked up in a small cache, and otherwise goes to the nearest embedded face or,
 * failing that, to the family name as the system knows it. Measuring and shaping share one Pango
 * context, so the same font options hold for both.
 */
#include "runtime/text/Typesetter.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "runtime/object/Error.h"

// Fontconfig links its process-wide configuration and patterns by offsets, which the leak checker can not follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

namespace tw {
namespace {

constexpr double SMALLEST_SIZE = 1;
constexpr double LARGEST_SIZE = 1000;
constexpr double LONGEST_LENGTH = 10000;
constexpr std::size_t MOST_LOADED_FONTS = 64;

// The pattern returned belongs to Fontconfig and must not be destroyed. The set is null as long as
// no application font has been added.
FcPattern* findInstalled(const std::string& name) {
    const FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetApplication);
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* family = nullptr;
        FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family);
        if (family && name == reinterpret_cast<const char*>(family)) return fonts->fonts[i];
    }
    return nullptr;
}

int installedCount() {
    const FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetApplication);
    return fonts ? fonts->nfont : 0;
}

// Pango opens fonts by path only, so the bytes become a file in memory. Cairo caches faces by that path for the life
// of the process, and so the file stays open as long: a path that came round again would show the wrong face.
FcPattern* install(const std::string& name, std::string_view bytes) {
    const int file = memfd_create("font", MFD_CLOEXEC);
    if (file < 0) return nullptr;
    const std::string path = "/proc/self/fd/" + std::to_string(file);
    // New faces are appended, so the count from before is the index of the added one. If the count
    // has not grown, the file held no usable font and the installation fails.
    const int index = installedCount();
    if (write(file, bytes.data(), bytes.size()) != std::ssize(bytes) ||
        !FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(path.c_str())) || installedCount() == index) {
        close(file);
        return nullptr;
    }
    FcPattern* face = FcConfigGetFonts(nullptr, FcSetApplication)->fonts[index];
    // Replaces the family names from the file, so that the face is found under the generated name.
    FcPatternDel(face, FC_FAMILY);
    FcPatternAddString(face, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    // Pango caches its font matches and would not notice the new face without being told.
    pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(pango_cairo_font_map_get_default()));
    return face;
}

int integerOf(const FcPattern* face, const char* property, int fallback) {
    // Leaves the fallback as it is when the face lacks the property.
    FcPatternGetInteger(face, property, 0, &fallback);
    return fallback;
}

}  // namespace

double saneLength(double length) {
    // Not-a-number needs its own test because it compares false with both bounds and would pass
    // through the clamp. Infinities become plus or minus 10000.
    return std::isnan(length) ? 0 : std::clamp(length, -LONGEST_LENGTH, LONGEST_LENGTH);
}

Typesetter::Typesetter() : _context(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(_context.get(), options);
    // The context holds its own copy of the options.
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(_context.get(), false);
}

void Typesetter::addFace(std::string_view family, std::string_view bytes) {
    // Named after its content, a face is installed once however many programs of the process register it.
    const std::string name = "Embedded" + std::to_string(std::hash<std::string_view>()(bytes));
    const FcPattern* face = findInstalled(name);
    if (!face) face = install(name, bytes);
    if (!face) throw Error("The font " + std::string(family) + " can not be read");

    // Fontconfig's weights have their own scale, on which regular is 80 and bold 200. Converted to
    // 400 and 700, they can be compared with the weights in nearestFace. Any slant, oblique
    // included, counts as italic.
    _faces.push_back({std::string(family), name, FcWeightToOpenType(integerOf(face, FC_WEIGHT, FC_WEIGHT_REGULAR)),
                      integerOf(face, FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN});
    // A cached font may have been chosen when this face was not there yet.
    _loaded.clear();
}

Ref<const SizedFont> Typesetter::fontFor(const TextAttributes& attributes, double thickness) {
    // Values are clamped before the lookup, so sizes 0 and 1 share an entry. A not-a-number left
    // in the request would never equal itself and would miss the cache each time.
    const Request request{*attributes.font, std::clamp(saneLength(*attributes.size), SMALLEST_SIZE, LARGEST_SIZE),
                          saneLength(thickness), *attributes.bold, *attributes.italic};
    for (const auto& [known, font] : _loaded) {
        if (known == request) return font;
    }
    // The entry loaded longest ago goes first, however recently it was used. Callers that still
    // hold its font keep it alive through their own reference.
    if (_loaded.size() == MOST_LOADED_FONTS) _loaded.erase(_loaded.begin());
    return _loaded.emplace_back(request, load(request)).second;
}

PangoOwner<PangoLayout> Typesetter::newLayout() const {
    return PangoOwner<PangoLayout>(pango_layout_new(_context.get()));
}

const Typesetter::Face* Typesetter::nearestFace(const Request& request) const {
    const double weight = (request.bold ? 700 : 400) + request.thickness;
    const auto distance = [&](const Face& face) {
        // Pairs compare by their first part first, so a matching slant outweighs any difference in
        // weight. For upright text at 700, an upright face of 900 beats an italic one of 700. On a
        // tie the face added earlier stays.
        return std::pair(face.italic != request.italic, std::abs(face.weight - weight));
    };
    const Face* nearest = nullptr;
    for (const Face& face : _faces) {
        if (face.family == request.family && (!nearest || distance(face) < distance(*nearest))) nearest = &face;
    }
    return nearest;
}

Ref<const SizedFont> Typesetter::load(const Request& request) const {
    const Face* face = nearestFace(request);
    PangoOwner<PangoFontDescription> description(pango_font_description_new());
    // The generic family at the end takes over when the first one is not found.
    const std::string families = (face ? face->installedName : request.family) + ",sans-serif";
    pango_font_description_set_family(description.get(), families.c_str());
    // An absolute size is in device units instead of points, so size 12 is 12 pixels, or 12288
    // Pango units.
    pango_font_description_set_absolute_size(description.get(), request.size * PANGO_SCALE);
    pango_font_description_set_weight(description.get(), request.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(description.get(), request.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);

    const PangoOwner<PangoFont> font(pango_context_load_font(_context.get(), description.get()));
    PangoRectangle box;
    // The logical box of the empty glyph spans the font's ascent and descent whatever characters
    // are used. Its y is negative above the baseline, and PANGO_ASCENT turns the sign round.
    pango_font_get_glyph_extents(font.get(), PANGO_GLYPH_EMPTY, nullptr, &box);
    return std::make_shared<const SizedFont>(SizedFont{std::move(description), request.size,
                                                       pango_units_to_double(PANGO_ASCENT(box)),
                                                       pango_units_to_double(PANGO_DESCENT(box))});
}

}  // namespace tw
