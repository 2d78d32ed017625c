#pragma once

#include "runtime/object/Value.h"
#include "services/xpath/XPathHandlers.h"

namespace tw {

/// The evaluator behind `XPath`. It builds no parse tree: each character goes to a handler as it is read.
class XPathQuery : private XPathSyntax {
public:
    XPathQuery() = default;
    XPathQuery(const XPathQuery&) = delete;
    XPathQuery& operator=(const XPathQuery&) = delete;

    /// The selection that the path gives from a node, which is not null.
    [[nodiscard]] XmlList exec(const Xml& xml, std::string_view path);
    /// As `XPath::check`.
    void check(const Xml& xml, std::string_view path, const Value& value = {}, bool overwrite = false);

private:
    XmlList evaluate(const Xml& xml, std::string_view path, IXPathHandler& steps);
    void scan(std::size_t first, IXPathHandler& steps);

    XPathContext _context;
    XPathAxisHandler _axisHandler{_context};
    XPathAxisCheckHandler _checkHandler{_context};
    XPathPredicateHandler _predicateHandler{_context};
};

}  // namespace tw
