#pragma once

#include "runtime/xml/Xml.h"

namespace tw {

/// Changes a selection as an element instructs.
class ITransform {
public:
    virtual ~ITransform() = default;

    [[nodiscard]] virtual XmlList transform(const XmlNode& element, XmlList selection) const = 0;
};

/// Applies the instruction children of a referring element in their order. Nodes are matched by name and "id".
class ListTransform final : public ITransform {
public:
    /// "remove" and then "append".
    static constexpr std::string_view REPLACE = "replace";
    /// Adds the instruction's children at the end.
    static constexpr std::string_view APPEND = "append";
    /// Gives the matching nodes a child's attributes and children; a child that matches none is added.
    static constexpr std::string_view MODIFY = "modify";
    /// Drops the nodes that a child matches; a node without an id matches every child of its name.
    static constexpr std::string_view REMOVE = "remove";

    XmlList transform(const XmlNode& element, XmlList selection) const override;
};

}  // namespace tw
