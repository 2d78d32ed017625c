#pragma once

#include <memory>

#include "treelayout/TreeLayout.h"

namespace tw {

/// Reads the keys of one node's source. References in braces are resolved against a context.
class ITreeLayoutFactoryParser {
public:
    virtual ~ITreeLayoutFactoryParser() = default;

    [[nodiscard]] virtual Xml getSource() const = 0;
    [[nodiscard]] virtual Ref<Object> getContext() const = 0;
    [[nodiscard]] virtual bool hasProperty(std::string_view key) const = 0;
    [[nodiscard]] virtual Value getProperty(std::string_view key, const Value& absent = {}) const = 0;
    [[nodiscard]] virtual double getNumber(std::string_view key, double absent = 0) const = 0;
    [[nodiscard]] virtual std::string getString(std::string_view key, std::string_view absent = {}) const = 0;
    /// Only the exact text of the other value departs from `usual`.
    [[nodiscard]] virtual bool getBoolean(std::string_view key, bool usual = false) const = 0;
    [[nodiscard]] virtual TreeLayout::Targets getTargets() const = 0;
    /// The sources of the child nodes.
    [[nodiscard]] virtual XmlList getLayouts() const = 0;
};

/// Reads a `layout` element, where a key is an attribute, a child element or several of them.
class XMLFactoryParser : public ITreeLayoutFactoryParser {
public:
    XMLFactoryParser(Xml source, Ref<Object> context) : _source(std::move(source)), _context(std::move(context)) {}

    Xml getSource() const override { return _source; }
    Ref<Object> getContext() const override { return _context; }
    bool hasProperty(std::string_view key) const override;
    Value getProperty(std::string_view key, const Value& absent = {}) const override;
    double getNumber(std::string_view key, double absent = 0) const override;
    std::string getString(std::string_view key, std::string_view absent = {}) const override;
    bool getBoolean(std::string_view key, bool usual = false) const override;
    TreeLayout::Targets getTargets() const override;
    XmlList getLayouts() const override;

private:
    [[nodiscard]] XmlList nodesOf(std::string_view key) const;
    [[nodiscard]] Value resolve(std::string_view reference) const;

    Xml _source;
    Ref<Object> _context;
};

/// Makes layout trees of sources, resolving the references in them against a context. A factory differs from another
/// by the reader that it makes of each source.
///
/// The operations are not virtual, so that the static facades of the factories below may carry the same names.
class ITreeLayoutFactory {
public:
    virtual ~ITreeLayoutFactory() = default;
    /// The node of the source, with a child node for each `layout` element in it, to any depth.
    [[nodiscard]] Ref<TreeLayout> create(const Xml& source, const Ref<Object>& context = nullptr);
    /// One tree for each source, in order.
    [[nodiscard]] std::vector<Ref<TreeLayout>> createLayouts(const XmlList& sources,
                                                             const Ref<Object>& context = nullptr);

protected:
    /// Called once for each node, the children's included, before any of its keys is read.
    [[nodiscard]] virtual std::unique_ptr<ITreeLayoutFactoryParser> createParser(const Xml& source,
                                                                                 const Ref<Object>& context) = 0;
};

/// The base of the factories, which supply the parser.
class AbstractTreeLayoutFactory : public ITreeLayoutFactory {
protected:
    std::unique_ptr<ITreeLayoutFactoryParser> createParser(const Xml& source, const Ref<Object>& context) override;
};

/// Makes trees of `layout` elements as they stand. It has no state, so its static operations need no shared instance.
class TreeLayoutXMLFactory : public AbstractTreeLayoutFactory {
public:
    [[nodiscard]] static Ref<TreeLayout> create(const Xml& source, const Ref<Object>& context = nullptr);
    [[nodiscard]] static std::vector<Ref<TreeLayout>> createLayouts(const XmlList& sources,
                                                                    const Ref<Object>& context = nullptr);
    static void destruct() {}

protected:
    std::unique_ptr<ITreeLayoutFactoryParser> createParser(const Xml& source, const Ref<Object>& context) override;
};

}  // namespace tw
