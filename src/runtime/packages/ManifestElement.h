#pragma once

#include <cstdint>
#include <optional>

#include "runtime/display/Geometry.h"
#include "runtime/xml/Xml.h"

namespace tw {

/// An element of a package's manifest, read strictly. An attribute that is absent gives none; one that does not parse
/// throws.
class ManifestElement {
public:
    /// `owner` is the class, or the child of one, that errors name.
    ManifestElement(Xml node, std::string owner) : _node(std::move(node)), _owner(std::move(owner)) {}

    [[nodiscard]] const XmlNode& node() const { return *_node; }
    [[nodiscard]] const std::string& owner() const { return _owner; }

    [[nodiscard]] std::string required(std::string_view name);
    [[nodiscard]] std::optional<std::string> text(std::string_view name);
    [[nodiscard]] std::optional<double> number(std::string_view name);
    [[nodiscard]] std::optional<bool> flag(std::string_view name);
    [[nodiscard]] std::optional<std::uint32_t> color(std::string_view name);
    [[nodiscard]] std::optional<Rect> rect(std::string_view name);

    /// Throws for an attribute that nobody has asked for, which is most likely misspelt.
    void rejectUnread() const;
    [[noreturn]] void fail(const std::string& reason) const;

private:
    [[nodiscard]] double finiteNumber(std::string_view text, std::string_view name) const;

    Xml _node;
    std::string _owner;
    std::vector<const XmlNode*> _read;
};

}  // namespace tw
