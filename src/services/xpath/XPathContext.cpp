#include "services/xpath/XPathContext.h"

#include <utility>

#include "runtime/object/Texts.h"

namespace tw {

void XPathContext::create(const Xml& xml, bool absolute) {
    if (absolute) {
        Xml top = xml;
        while (Xml parent = top->parent()) top = std::move(parent);
        _root = XmlNode::newElement("xpath-root");
        _root->appendChild(top);
    }
    selected = 0;
    list.assign(1, absolute ? _root : xml);
}

XmlList XPathContext::destroy() {
    if (const Xml root = std::exchange(_root, nullptr)) {
        for (const Xml& child : XmlList(root->children())) child->detach();
    }
    path = {};
    return std::exchange(list, {});
}

std::string XPathContext::position(std::size_t index) const {
    return std::to_string(characterCount(cut(0, index)));
}

}  // namespace tw
