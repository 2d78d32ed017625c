#pragma once

#include "runtime/xml/Xml.h"

namespace tw {

/// The evaluation in progress, shared by the evaluator and its handlers.
class XPathContext {
public:
    /// Starts the selection at the node or, for an absolute path, at a temporary root around the top of its tree.
    void create(const Xml& xml, bool absolute);
    /// Leaves the tree without its temporary root again, and hands over the selection.
    XmlList destroy();

    /// The path's text between two byte offsets.
    [[nodiscard]] std::string_view cut(std::size_t from, std::size_t to) const { return path.substr(from, to - from); }
    /// A byte offset as messages give it: in characters.
    [[nodiscard]] std::string position(std::size_t index) const;

    XmlList list;
    /// How many nodes the steps so far have selected between them.
    std::size_t selected = 0;
    std::string_view path;

private:
    Xml _root;
};

}  // namespace tw
