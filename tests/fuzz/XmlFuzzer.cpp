// The input is a document, a fragment, and a text that the program stores in a document.

#include <algorithm>

#include "Fuzzing.h"
#include "runtime/xml/Xml.h"

namespace tw {
namespace {

// Declared ahead, since the two comparisons call each other down the tree.
bool sameTree(const Xml& a, const Xml& b);

bool sameTrees(const XmlList& a, const XmlList& b) {
    // With both ends given, lists of different lengths are unequal and neither is read past its
    // end.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameTree);
}

bool sameTree(const Xml& a, const Xml& b) {
    if (a->kind() != b->kind() || a->name() != b->name()) return false;
    if (!a->isElement()) return a->text() == b->text();
    return sameTrees(a->attributes(), b->attributes()) && sameTrees(a->children(), b->children());
}

void checkRoundTrip(const Xml& element) {
    require(sameTree(element, parseXml(element->markup())), "markup reads back as the same tree");
    require(sameTree(element, element->copy()), "a copy is the same tree");
}

void checkStoredText(std::string_view text) {
    const Xml element = XmlNode::newElement("a", text);
    element->setAttribute("b", text);
    const Xml read = parseXml(element->markup());
    checkRoundTrip(read);

    // Control characters and bytes beyond ASCII are left out of the comparison with the original.
    // What was read back must still survive a second round, whatever the text.
    const auto isCarried = [](char c) { return (c >= ' ' && c <= '~') || c == '\t' || c == '\n' || c == '\r'; };
    if (std::all_of(text.begin(), text.end(), isCarried)) require(sameTree(element, read), "a plain text is kept");
}

}  // namespace

void fuzz(std::string_view input) {
    XmlList nodes;
    // The list is assigned only on success: an input refused both as a document and as a fragment
    // leaves it empty, and the loop has nothing to check.
    if (!accepts([&] { nodes = {parseXml(input)}; })) accepts([&] { nodes = parseXmlFragment(input); });
    for (const Xml& node : nodes) {
        if (node->isElement()) checkRoundTrip(node);
    }
    checkStoredText(input);

    Xml named;
    // The input may be refused as a name, but a name that is accepted must survive being written
    // and read.
    if (accepts([&] { named = XmlNode::newElement(input); })) checkRoundTrip(named);
}

}  // namespace tw
