#pragma once

#include "runtime/object/Numbers.h"
#include "runtime/xml/Xml.h"
#include "services/tools/ArrayUtils.h"

namespace tw {

/// Reads XML through the framework's small XPath dialect.
///
///     name  *         child elements of a name; all children, texts included
///     @name  @*       attributes
///     .  ..           the node itself; its parent
///     //name  //@name the same of the node and of all its descendants
///     a|b             the results of both alternatives, one after the other
///     [2]             a position, from 0 and over the whole selection so far
///     [@a]  [a='v']   the nodes that have such an attribute or child, or exactly one with that text
///     /Top            starts above the top element of the node's tree
///
/// A selection holds the document's own nodes, unsorted and with any duplicates. A null node selects nothing. A
/// malformed path throws. Each getter gives its fallback when the selection's text is empty.
class XPath {
public:
    [[nodiscard]] static XmlList list(const Xml& xml, std::string_view path);
    /// The first selected node; null when there is none.
    [[nodiscard]] static Xml xml(const Xml& xml, std::string_view path);

    [[nodiscard]] static std::string string(const Xml& xml, std::string_view path, std::string_view fallback = {});
    [[nodiscard]] static std::optional<std::string> string(const Xml& xml, std::string_view path, std::nullopt_t);
    [[nodiscard]] static double number(const Xml& xml, std::string_view path, double fallback = NOT_A_NUMBER);
    /// Only the texts "true" and "false" override the fallback.
    [[nodiscard]] static bool boolean(const Xml& xml, std::string_view path, bool fallback = false);

    [[nodiscard]] static std::string str(const Xml& xml, std::string_view path, std::string_view fallback = {}) {
        return string(xml, path, fallback);
    }
    [[nodiscard]] static std::optional<std::string> str(const Xml& xml, std::string_view path, std::nullopt_t) {
        return string(xml, path, std::nullopt);
    }
    [[nodiscard]] static double num(const Xml& xml, std::string_view path, double fallback = NOT_A_NUMBER) {
        return number(xml, path, fallback);
    }

    /// The selection's text as `ArrayUtils::stringToArray` reads it.
    [[nodiscard]] static Value array(const Xml& xml, std::string_view path, const ArrayUtils::Levels& levels,
                                     const ClassRef& type = nullptr);

    /// The first child element of the first selected node whose attribute has the value; a missing one counts as "".
    [[nodiscard]] static Xml node(const Xml& xml, std::string_view path, std::string_view attribute,
                                  std::string_view value);
    /// The same among the children of all the nodes.
    [[nodiscard]] static Xml listFromList(const XmlList& list, std::string_view attribute, std::string_view value);

    /// Creates the elements and attributes of the path that are missing. Unless `value` is none, the selected nodes
    /// that have no text yet (all of them, with `overwrite`) take its text; a value that is an element replaces them.
    static void check(const Xml& xml, std::string_view path, const Value& value = {}, bool overwrite = false);
};

}  // namespace tw
