/*
 * Writes a node and everything below it as markup, appending to one string in a recursive walk.
 * Elements get tags and indentation, while texts and attribute values are escaped so that parsing
 * gives them back.
 */
#include <algorithm>

#include "runtime/object/Texts.h"
#include "runtime/xml/Xml.h"

namespace tw {
namespace {

bool isCarried(char32_t c) {
    return c == '\t' || c == '\n' || c == '\r' || (c >= ' ' && c != 0xFFFE && c != 0xFFFF);
}

/// Writes as a reference whatever white space the reader would change: it trims texts, turns carriage returns into line
/// feeds, and turns tabs and line breaks in attributes into blanks.
void writeEscaped(const XmlNode& node, std::string& out) {
    const std::string value = node.text();
    for (std::string_view rest = value; !rest.empty();) {
        const bool first = rest.size() == value.size();
        const char32_t c = takeCharacter(rest);
        // `rest` has already lost this character, so being empty means that it was the last. The
        // text " a b" becomes "&#32;a b": only the blank at the edge needs a reference.
        const bool lostAtEdge = node.isText() && (first || rest.empty());
        const bool lostAnywhere = c == '\r' || (node.isAttribute() && c != ' ');
        if (!isCarried(c)) {
            // XML 1.0 forbids these characters even as references, so they can not be escaped.
            appendCharacter(out, REPLACEMENT_CHARACTER);
        } else if (c <= ' ' && (lostAtEdge || lostAnywhere)) {
            out += "&#" + std::to_string(c) + ";";
        } else if (c == '&') {
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else if (c == '>') {
            // This keeps "]]>" out of texts, where XML does not allow it.
            out += "&gt;";
        } else if (c == '"' && node.isAttribute()) {
            out += "&quot;";
        } else {
            appendCharacter(out, c);
        }
    }
}

void writeNode(const XmlNode& node, std::size_t depth, std::string& out) {
    if (!node.isElement()) return writeEscaped(node, out);

    out += "<" + node.name();
    for (const auto& attribute : node.attributes()) {
        out += " " + attribute->name() + "=\"";
        writeEscaped(*attribute, out);
        out += '"';
    }
    if (node.children().empty()) {
        out += "/>";
        return;
    }
    out += '>';
    // One text among the children keeps them all on one line, so no layout blanks end up beside
    // it.
    const bool indented = std::ranges::all_of(node.children(), &XmlNode::isElement);
    const auto breakLine = [&](std::size_t level) {
        if (indented) out.append("\n").append(2 * level, ' ');
    };
    for (const auto& child : node.children()) {
        breakLine(depth + 1);
        writeNode(*child, depth + 1, out);
    }
    breakLine(depth);
    out += "</" + node.name() + ">";
}

}  // namespace

std::string XmlNode::markup() const {
    std::string out;
    writeNode(*this, 0, out);
    return out;
}

}  // namespace tw
