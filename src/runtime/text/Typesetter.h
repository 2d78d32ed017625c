#pragma once

#include <pango/pango.h>

#include <memory>
#include <vector>

#include "runtime/text/TextFormat.h"

// Private to runtime/text.
namespace tw {

struct PangoRelease {
    void operator()(PangoContext* context) const { g_object_unref(context); }
    void operator()(PangoLayout* layout) const { g_object_unref(layout); }
    void operator()(PangoFont* font) const { g_object_unref(font); }
    void operator()(PangoAttrList* list) const { pango_attr_list_unref(list); }
    void operator()(PangoFontDescription* description) const { pango_font_description_free(description); }
};
template <class T>
using PangoOwner = std::unique_ptr<T, PangoRelease>;

/// A face at a size, loaded.
struct SizedFont {
    PangoOwner<PangoFontDescription> description;
    double size;
    double ascent;
    double descent;
};

/// The running program's embedded families, and the one Pango context in which all its text is shaped.
///
/// Nothing is hinted or rounded, so that one layout holds at every scale.
class Typesetter {
public:
    Typesetter();

    void addFace(std::string_view family, std::string_view bytes);

    /// `thickness` is added to the weight for which an embedded family's face is chosen.
    [[nodiscard]] Ref<const SizedFont> fontFor(const TextAttributes& attributes, double thickness);
    [[nodiscard]] PangoOwner<PangoLayout> newLayout() const;

private:
    struct Face {
        std::string family;
        std::string installedName;
        int weight;
        bool italic;
    };
    struct Request {
        std::string family;
        double size;
        double thickness;
        bool bold;
        bool italic;
        bool operator==(const Request&) const = default;
    };

    [[nodiscard]] const Face* nearestFace(const Request& request) const;
    [[nodiscard]] Ref<const SizedFont> load(const Request& request) const;

    PangoOwner<PangoContext> _context;
    std::vector<Face> _faces;
    std::vector<std::pair<Request, Ref<const SizedFont>>> _loaded;
};

/// A length from a document, made safe to lay out: not-a-number is 0, and absurd values are clamped.
[[nodiscard]] double saneLength(double length);

}  // namespace tw
