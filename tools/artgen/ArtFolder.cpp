/*
 * Expands an edition's splash and game manifest with its palette as variables, then moves the
 * manifest's pictures into numbered files. One Templates serves every expansion, so macros and
 * tables defined by the splash still hold in the manifest.
 */
#include "tools/artgen/ArtFolder.h"

namespace tw::tools {
namespace {

Xml shapeOf(const XmlNode& picture, const std::string& file) {
    Xml shape = XmlNode::newElement("shape");
    shape->setAttribute("file", file);
    shape->setAttribute("bounds", picture.attribute("viewBox"));
    return shape;
}

}  // namespace

Files drawEdition(const std::string& edition, Templates& templates, const Lettering& lettering) {
    const auto palette = templates.variablesOf("palettes/" + edition + ".xml");
    const Xml splash = templates.expandFile("splashes/" + edition + ".svg", palette);
    lettering.outline(*splash);
    Files files{{"splash.svg", splash->markup()}};

    const Xml manifest = templates.expandFile("game.xml", palette);
    std::map<std::string, std::string> fileByPicture;
    for (const Xml& node : manifest->descendants()) {
        if (node->name() != "svg") continue;
        // The key is the markup before outlining, so a repeated picture is found without outlining
        // it again. The number is the map's size before insertion: the first picture gets 0.svg,
        // and a repeat uses up no number.
        const auto [entry, isNew] =
            fileByPicture.emplace(node->markup(), std::to_string(fileByPicture.size()) + ".svg");
        if (isNew) {
            lettering.outline(*node);
            files["game/" + entry->second] = node->markup();
        }
        node->parent()->replaceChild(*node, {shapeOf(*node, entry->second)});
    }
    files["game/manifest.xml"] = manifest->markup();
    return files;
}

}  // namespace tw::tools
