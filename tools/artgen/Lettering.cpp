/*
 * Replaces text elements by paths that hold the glyph outlines. The constructor fills a private
 * font configuration from one folder and ties the Pango font map to it. For each text, Pango then
 * shapes the words at EM size, Cairo records their outlines, and pathData scales and moves these
 * to their place in the drawing. Attributes that only matter to text are taken off the path on the
 * way.
 */
#include "tools/artgen/Lettering.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <filesystem>

#include "runtime/object/Numbers.h"

namespace tw::tools {
namespace {

/// Text is shaped at this size and scaled afterwards, so that no rounding to pixels shows.
constexpr double EM = 1000;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

template <class T>
Owned<T> ownObject(T* object) {
    // The lambda is needed because g_object_unref takes an untyped pointer and so does not match
    // the deleter's type.
    return {object, [](T* owned) { g_object_unref(owned); }};
}

/// Removes an attribute and gives its number.
double take(XmlNode& element, std::string_view name, double fallback) {
    if (!element.hasAttribute(name)) return fallback;
    const double value = parseNumber(element.attribute(name));
    element.removeAttribute(name);
    return value;
}

// Keeps two decimals: 12.3456 becomes 1234.56, then 1235, and is written as 12.35.
std::string coordinate(double value) {
    return formatNumber(roundHalfUp(value * 100) / 100);
}

std::string pathData(const cairo_path_t& path, const cairo_matrix_t& placement) {
    std::string data;
    // A header's length counts the header itself, so it leads to the next segment: 2 for a move or
    // line, 4 for a curve, 1 for a close, which has no points.
    for (int i = 0; i < path.num_data; i += path.data[i].header.length) {
        const auto& header = path.data[i].header;
        // The letters stand in the order of Cairo's segment types: move, line, curve, close.
        data += "MLCZ"[header.type];
        for (int j = 1; j < header.length; ++j) {
            auto point = path.data[i + j].point;
            cairo_matrix_transform_point(&placement, &point.x, &point.y);
            data += coordinate(point.x) + ' ' + coordinate(point.y) + ' ';
        }
    }
    return data;
}

void setFont(PangoLayout* layout, double weight, double letterSpacing) {
    const Owned<PangoAttrList> attributes(pango_attr_list_new(), pango_attr_list_unref);
    // The size is absolute, in Pango units, so no screen resolution enters into it. The list takes
    // ownership of each attribute inserted.
    pango_attr_list_insert(attributes.get(), pango_attr_size_new_absolute(toInt32(EM * PANGO_SCALE)));
    pango_attr_list_insert(attributes.get(), pango_attr_weight_new(static_cast<PangoWeight>(toInt32(weight))));
    pango_attr_list_insert(attributes.get(), pango_attr_letter_spacing_new(toInt32(letterSpacing * PANGO_SCALE)));
    pango_layout_set_attributes(layout, attributes.get());
}

}  // namespace

struct Lettering::Fonts {
    // A configuration made this way starts empty, so the system's fonts are not in it.
    Owned<FcConfig> config{FcConfigCreate(), FcConfigDestroy};
    Owned<PangoFontMap> map = ownObject(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
};

Lettering::Lettering(const std::string& fontFolder) : _fonts(std::make_unique<Fonts>()) {
    FcConfig* config = _fonts->config.get();
    bool found = false;
    for (const auto& file : std::filesystem::directory_iterator(fontFolder)) {
        if (FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.path().c_str()))) found = true;
    }
    if (!found) throw Error("There is no font in " + fontFolder);
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(_fonts->map.get()), config);
}

Lettering::~Lettering() = default;

void Lettering::outline(XmlNode& drawing) const {
    for (const Xml& node : drawing.descendants()) {
        if (node->name() == "text") node->parent()->replaceChild(*node, {pathOf(*node)});
    }
}

Xml Lettering::pathOf(const XmlNode& text) const {
    Xml path = XmlNode::newElement("path");
    for (const Xml& attribute : text.attributes()) path->setAttribute(attribute->name(), attribute->text());
    const double scale = take(*path, "font-size", 16) / EM;

    const auto context = ownObject(pango_font_map_create_context(_fonts->map.get()));
    const auto layout = ownObject(pango_layout_new(context.get()));
    // Spacing is given in the drawing's units but applied at EM size, hence the division. At font
    // size 20 the scale is 0.02, and a spacing of 2 becomes 100.
    setFont(layout.get(), take(*path, "font-weight", 400), take(*path, "letter-spacing", 0) / scale);
    pango_layout_set_text(layout.get(), text.text().c_str(), -1);
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) {
        throw Error("The font can not write \"" + text.text() + "\"");
    }

    // Unbounded, because Cairo leaves out glyphs that lie far off a surface.
    const Owned<cairo_surface_t> surface(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr),
                                         cairo_surface_destroy);
    const Owned<cairo_t> pen(cairo_create(surface.get()), cairo_destroy);
    pango_cairo_layout_line_path(pen.get(), pango_layout_get_line_readonly(layout.get(), 0));
    const Owned<cairo_path_t> outlines(cairo_copy_path(pen.get()), cairo_path_destroy);

    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout.get(), &ink, nullptr);
    // Centres the visible ink, not the advance width. With x 100, scale 0.02, ink.x 50 and
    // ink.width 900, the ink's middle lies at 500 * 0.02 = 10, so the origin goes to 90.
    const double left = take(*path, "x", 0) - (ink.x + ink.width / 2.0) * scale;
    path->setAttribute("d", pathData(*outlines, {scale, 0, 0, scale, left, take(*path, "y", 0)}));
    return path;
}

}  // namespace tw::tools
