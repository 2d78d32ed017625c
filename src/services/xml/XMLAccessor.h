#pragma once

#include "services/xml/Path.h"
#include "services/xml/XMLReaders.h"

namespace tw {

/// Typed access to XML by slash paths.
///
/// A segment is a child name, "*", "@name", "@*", a position in the list so far ("0"), or "#id" for the descendants
/// with that id. A fallback is given only when the path selects nothing.
class IXMLAccessor {
public:
    virtual ~IXMLAccessor() = default;

    [[nodiscard]] virtual const XmlList& source() const = 0;
    [[nodiscard]] virtual XmlList list(const Path& path) const = 0;

    /// The first selected node; null when there is none.
    [[nodiscard]] Xml node(const Path& path) const;
    [[nodiscard]] bool exists(const Path& path) const;
    [[nodiscard]] std::string string(const Path& path, std::string_view fallback = {}) const;
    [[nodiscard]] double number(const Path& path, double fallback = 0) const;
    [[nodiscard]] std::int32_t integer(const Path& path, std::int32_t fallback = 0) const;
    [[nodiscard]] bool boolean(const Path& path, bool fallback = false) const;

    /// Nested lists after a pattern of `XMLArray`.
    [[nodiscard]] Value array(const Path& path, std::string_view pattern = "*", ValueKind kind = ValueKind::Text) const;
    [[nodiscard]] Value arrayWithAccessor(const Path& path, const IXMLAttribute& reader) const;
    /// Nested lists of child elements; none when the path selects nothing.
    [[nodiscard]] Value arrayList(const Path& path, ValueKind kind, unsigned depth = 1) const;
    /// Nested lists from a text, one level for each character, the last outermost; none without delimiters.
    [[nodiscard]] Value arrayString(const Path& path, ValueKind kind, std::string_view delimiters = ",") const;
};

/// Reads a list of nodes in place.
class XMLAccessor final : public IXMLAccessor {
public:
    explicit XMLAccessor(XmlList source) : _source(std::move(source)) {}

    const XmlList& source() const override { return _source; }
    XmlList list(const Path& path) const override;

private:
    XmlList _source;
};

}  // namespace tw
