#pragma once

#include <span>

#include "runtime/xml/Xml.h"

/// The steps that paths over XML are made of. Each appends what it finds, node by node, to `selection`.
namespace tw {

/// In place of a name: every node, texts included.
inline constexpr std::string_view ANY_NAME = "*";

void selectChildren(std::span<const Xml> nodes, std::string_view name, XmlList& selection);
void selectAttributes(std::span<const Xml> nodes, std::string_view name, XmlList& selection);
void selectDescendants(std::span<const Xml> nodes, std::string_view name, XmlList& selection);

}  // namespace tw
