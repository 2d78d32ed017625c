#pragma once

#include <optional>

#include "services/xpath/XPathContext.h"
#include "services/xpath/XPathSyntax.h"

namespace tw {

/// Takes the characters of one step or one predicate, and applies it to the selection at its end. Indexes are byte
/// offsets in the path.
class IXPathHandler {
public:
    virtual ~IXPathHandler() = default;

    virtual void start(std::size_t index) = 0;
    virtual void handle(char code, std::size_t index) = 0;
    virtual void end(std::size_t index) = 0;
};

/// Evaluates a step, alternative by alternative.
class XPathAxisHandler : public IXPathHandler, protected XPathSyntax {
public:
    explicit XPathAxisHandler(XPathContext& context) : _context(context) {}

    void start(std::size_t index) override;
    void handle(char code, std::size_t index) override;
    void end(std::size_t index) override;

protected:
    enum class Axis { Child, DescendantOrSelf };
    enum class Subaxis { None, Self, Parent, Attribute };

    /// Evaluates the alternative that ends at the index.
    virtual void processName(std::size_t index);
    /// How many nodes the step's selection may hold, all its alternatives together.
    [[nodiscard]] std::size_t room() const;
    [[noreturn]] void tooMany(std::size_t index) const { fail("too many nodes", index); }

    XPathContext& _context;
    Subaxis _subaxis = Subaxis::None;
    std::string_view _name;
    XmlList _list;

private:
    /// Fills `_list` with the parents of the nodes, and fails at the index when they are too many.
    void getParents(const XmlList& nodes, std::size_t index);
    [[nodiscard]] const XmlList& descendants(std::size_t index);
    void readName(std::size_t index);
    [[nodiscard]] bool addElements();
    [[nodiscard]] bool addAttributes(std::size_t index);

    [[noreturn]] void incorrectCharacter(std::size_t index) const;
    [[noreturn]] void incorrectAxis(std::size_t index) const { fail("incorrect axis", index); }
    [[noreturn]] void zeroLengthName(std::size_t index) const { fail("zero length name", index); }
    [[noreturn]] void fail(const std::string& fault, std::size_t index) const;

    Axis _axis = Axis::Child;
    std::size_t _nameIndex = 0;
    std::optional<XmlList> _descendants;
};

/// Evaluates a step, and creates the elements and attributes that it does not find.
class XPathAxisCheckHandler final : public XPathAxisHandler {
public:
    using XPathAxisHandler::XPathAxisHandler;

private:
    void processName(std::size_t index) override;
    [[nodiscard]] Xml createIn(XmlNode& parent) const;
};

/// Filters the selection by a bracketed predicate.
class XPathPredicateHandler final : public IXPathHandler, private XPathSyntax {
public:
    explicit XPathPredicateHandler(XPathContext& context) : _context(context) {}

    void start(std::size_t index) override;
    void handle(char code, std::size_t index) override;
    void end(std::size_t index) override;

private:
    void handleQuote(std::size_t index);
    void keepPosition(std::string_view digits);
    [[nodiscard]] bool accepts(const Xml& node, std::string_view name) const;

    XPathContext& _context;
    std::size_t _start = 0;
    std::size_t _index = 0;
    bool _digit = false;
    bool _quote = false;
    bool _attribute = false;
    std::optional<std::string_view> _name;
    std::optional<std::string_view> _value;
};

}  // namespace tw
