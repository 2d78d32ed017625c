/*
 * Reads the settings of a text from an XML element and finds such elements by a path of names.
 * `find` walks down from the tree's source, and both getters wrap whatever it returns, even null.
 * A missing configuration therefore comes out with the defaults, and a missing subtree as one in
 * which nothing is found; `hasTextConfig` tells the difference.
 */
#include "services/configs/XMLTextConfig.h"

#include "runtime/display/Filters.h"
#include "runtime/object/Convert.h"
#include "runtime/text/TextFormat.h"
#include "services/configs/TextConfigReaders.h"
#include "services/xml/XMLAccessor.h"
#include "services/xpath/XPath.h"

namespace tw {
namespace {

std::string readChoice(const XmlList& nodes, const std::string& fallback, std::vector<std::string> allowed) {
    return XMLEnumeration(std::make_shared<XMLString>(fallback), std::move(allowed)).getValue(nodes).toString();
}

}  // namespace

XMLTextConfig::XMLTextConfig(const Xml& element) {
    // An empty element stands in for null, so the reads below treat its settings as missing
    // attributes and need no null checks.
    const XMLAccessor source({element ? element : XmlNode::newElement("source")});
    _x = source.number("@x");
    _y = source.number("@y");
    _width = source.number("@width");
    _height = source.number("@height");
    _autoSize = readChoice(source.list("@autoSize"), "none", {"none", "left", "center", "right"});
    _multiline = source.boolean("@multiline");
    _wordWrap = source.boolean("@wordWrap");
    _selectable = source.boolean("@selectable");
    _embedFonts = source.boolean("@embedFonts");
    _antiAliasType = readChoice(source.list("@antiAliasType"), "normal", {"normal", "advanced"});
    _gridFitType = readChoice(source.list("@gridFitType"), "pixel", {"none", "pixel", "subpixel"});
    _sharpness = source.number("@sharpness");
    _thickness = source.number("@thickness");
    // Several "format" children merge into one format, whereas each "filter" child below gives a
    // filter of its own.
    _format = source.arrayWithAccessor("format", XMLAttributeTextFormat()).as<TextFormat>();
    _filters = fromValue<std::vector<Ref<Filter>>>(source.arrayWithAccessor("filter", XMLAttributeBitmapFilters()));
    _name = source.string("@name");
    _text = source.string("@text");
}

bool XMLTextConfigTree::hasTextConfig(const Path& path) const {
    return find(path) != nullptr;
}

Ref<ITextConfig> XMLTextConfigTree::getTextConfig(const Path& path) const {
    return std::make_shared<XMLTextConfig>(find(path));
}

Ref<ITextConfigTree> XMLTextConfigTree::getTextConfigTree(const Path& path) const {
    return std::make_shared<XMLTextConfigTree>(find(path));
}

Xml XMLTextConfigTree::find(const Path& path) const {
    // An empty path finds nothing, not the source itself.
    Xml element = path.size() > 0 ? _source : nullptr;
    for (const auto& name : path.toArray()) {
        // Each name is sought under the element found for the name before it: "menu", "title"
        // looks for "menu" in the source and then for "title" in "menu". After a miss the element
        // stays null and the remaining names are skipped.
        if (element) element = XPath::listFromList({element}, "name", name);
    }
    return element;
}

}  // namespace tw
