#pragma once

#include "runtime/object/Texts.h"
#include "runtime/object/Value.h"
#include "runtime/xml/Xml.h"

namespace tw {

/// The nodes' markup on one line.
inline std::string flatMarkup(const XmlList& nodes) {
    std::string text;
    for (const auto& line : split(markupOf(nodes), "\n")) text += trim(line);
    return replaceAll(text, "\"", "'");
}

/// A value written so that its kinds and its nesting show: [1 '2' {key:true}].
inline std::string notation(const Value& value) {
    std::vector<std::string> parts;
    if (const Values* list = value.list()) {
        for (const Value& item : *list) parts.push_back(notation(item));
        return "[" + join(parts, " ") + "]";
    }
    if (const NamedValues* map = value.map()) {
        for (const auto& [key, entry] : *map) parts.push_back(key + ":" + notation(entry));
        return "{" + join(parts, " ") + "}";
    }
    if (value.xml()) return flatMarkup({value.xml()});
    return value.isText() ? "'" + value.toString() + "'" : value.toString();
}

}  // namespace tw
