#pragma once

#include <limits>
#include <span>

#include "runtime/xml/Xml.h"

/// The steps that paths over XML are made of. Each appends what it finds, node by node, to `selection`, until that
/// holds `most` nodes: it returns false when it has stopped there with more to find, and true when it found all.
namespace tw {

/// In place of a name: every node, texts included.
inline constexpr std::string_view ANY_NAME = "*";

inline constexpr std::size_t UNBOUNDED = std::numeric_limits<std::size_t>::max();

bool selectChildren(std::span<const Xml> nodes, std::string_view name, XmlList& selection,
                    std::size_t most = UNBOUNDED);
bool selectAttributes(std::span<const Xml> nodes, std::string_view name, XmlList& selection,
                      std::size_t most = UNBOUNDED);
/// In document order, below each node in turn.
bool selectDescendants(std::span<const Xml> nodes, std::string_view name, XmlList& selection,
                       std::size_t most = UNBOUNDED);

}  // namespace tw
