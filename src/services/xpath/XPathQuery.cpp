#include "services/xpath/XPathQuery.h"

#include <algorithm>

namespace tw {
namespace {

bool hasOwnText(const XmlNode& node) {
    if (!node.isElement()) return !node.text().empty();
    return std::ranges::any_of(node.children(), [](const Xml& child) { return child->isText() && hasOwnText(*child); });
}

void write(XmlNode& node, const Value& value, bool overwrite) {
    const Xml parent = node.parent();
    if (!parent || node.isText() || (hasOwnText(node) && !overwrite)) return;

    if (const Xml replacement = value.xml(); replacement && replacement->isElement() && node.isElement()) {
        parent->replaceChild(node, {replacement->copy()});
    } else {
        node.setText(value.toString());
    }
}

}  // namespace

XmlList XPathQuery::exec(const Xml& xml, std::string_view path) {
    return evaluate(xml, path, _axisHandler);
}

void XPathQuery::check(const Xml& xml, std::string_view path, const Value& value, bool overwrite) {
    const XmlList selection = evaluate(xml, path, _checkHandler);
    if (value.isNone()) return;
    for (const Xml& node : selection) write(*node, value, overwrite);
}

XmlList XPathQuery::evaluate(const Xml& xml, std::string_view path, IXPathHandler& steps) {
    if (!xml) throw Error("XPath error: no document for path " + std::string(path));

    const bool absolute = path.starts_with(SLASH);
    _context.create(xml, absolute);
    _context.path = path;
    try {
        scan(absolute ? 1 : 0, steps);
    } catch (...) {
        _context.destroy();
        throw;
    }
    return _context.destroy();
}

void XPathQuery::scan(std::size_t first, IXPathHandler& steps) {
    const std::string_view path = _context.path;
    IXPathHandler* handler = &steps;
    const auto switchTo = [&](IXPathHandler& next, std::size_t index) {
        if (handler == &steps) steps.end(index);
        handler = &next;
        next.start(index + 1);
    };

    steps.start(first);
    for (std::size_t i = first; i < path.size(); ++i) {
        if (path[i] == SLASH && path[i - 1] != SLASH) {
            switchTo(steps, i);
        } else if (path[i] == OPEN_BRACKET) {
            switchTo(_predicateHandler, i);
        } else if (path[i] == CLOSE_BRACKET) {
            handler->end(i);
        } else {
            handler->handle(path[i], i);
        }
    }
    if (handler == &steps) steps.end(path.size());
}

}  // namespace tw
