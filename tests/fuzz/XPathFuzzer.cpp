// The input is a path, which is read from and then written to a small document, and read from a wide one.

#include <sys/resource.h>

#include <algorithm>

#include "Fuzzing.h"
#include "hosts/offscreen/OffscreenHost.h"
#include "runtime/Runtime.h"
#include "services/xpath/XPath.h"

namespace tw {
namespace {

constexpr std::string_view DOCUMENT = "<r n='1'><a id='x'>2<b>true</b></a><a id='y'><c>1|2,3</c></a></r>";

/// An element so wide that one step over it could select the square of its width: 9 million nodes.
const Xml& wideDocument() {
    static const Xml document = [] {
        std::string text = "<w>";
        for (int i = 0; i < 3'000; ++i) text += "<e a=''/>";
        return parseXml(text + "</w>");
    }();
    return document;
}

/// The most memory that the process has held so far, in KiB.
long peakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

Xml topOf(Xml node) {
    while (const Xml parent = node->parent()) node = parent;
    return node;
}

void read(const Xml& document, std::string_view path) {
    const std::string before = document->markup();
    XmlList selection;
    if (!accepts([&] { selection = XPath::list(document, path); })) return;

    require(document->markup() == before && !document->parent(), "reading changes nothing");
    // The element above the top, which "/." selects, is made anew for each query.
    if (std::any_of(selection.begin(), selection.end(), [](const Xml& node) { return node->name() == "xpath-root"; }))
        return;

    require(XPath::xml(document, path) == firstOf(selection), "the one node is the first of the list");
    require(XPath::string(document, path) == textOf(selection), "the text is that of the list");
    require(std::all_of(selection.begin(), selection.end(), [&](const Xml& node) { return topOf(node) == document; }),
            "a selection holds the document's own nodes");
}

}  // namespace

void fuzz(std::string_view path) {
    OffscreenHost host;
    const Runtime runtime(host);
    read(parseXml(DOCUMENT), path);
    const Xml& wide = wideDocument();
    const long before = peakKiB();
    accepts([&] { (void)XPath::list(wide, path); });
    require(peakKiB() - before < 64 * 1024, "no path holds more than a bounded selection before it fails");

    for (const Value& value : {Value(), Value("text"), Value(parseXml("<a><b/></a>"))}) {
        const Xml document = parseXml(DOCUMENT);
        accepts([&] { XPath::check(document, path, value, true); });
        require(accepts([&] { (void)parseXml(document->markup()); }), "writing leaves a well-formed document");
    }
}

}  // namespace tw
