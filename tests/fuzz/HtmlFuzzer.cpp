// The input is the HTML of a text field, which is laid out, drawn and selected in.

#include "Fuzzing.h"
#include "hosts/offscreen/OffscreenHost.h"
#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"
#include "runtime/text/CssSheet.h"
#include "runtime/text/Html.h"
#include "runtime/text/TextField.h"

namespace tw {
namespace {

// Keeps the end of the span before, starting at 0: std::exchange hands back the old end while
// storing the new one. Ends of 3 and 5 pass for a text of length 5, while 3 and 3 fail. A text of
// length 0 passes with no spans.
void checkSpans(const RichText& text) {
    int end = 0;
    for (const auto& span : text.spans()) require(std::exchange(end, span.end) < span.end, "no span is empty");
    require(end == text.length(), "the spans cover the text");
}

void show(std::string_view html, const Ref<CssSheet>& sheet, OffscreenHost& host) {
    const auto field = make<TextField>();
    field->setMultiline(true);
    // The parity of the input's length picks the layout, so wrapping costs no byte of the input.
    field->setWordWrap(html.size() % 2 == 0);
    field->setAlwaysShowSelection(true);
    field->setStyleSheet(sheet);
    field->setHtmlText(std::string(html));
    field->setSelection(1, field->length());
    stage().addChild(field);
    (void)host.screen().pixel(0, 0);

    // The answers are dropped: these loops look for exceptions.
    for (int line = 0; line < field->numLines(); ++line) (void)field->getLineMetrics(line);
    for (int index = 0; index < field->length(); ++index) (void)field->getCharBoundaries(index);
    // For an empty text this leaves just a negative index.
    require(field->getCharIndexAtPoint(20, 10) < field->length(), "a point is over a character of the text, or none");
    // The stage outlives the input, so a field left on it would be drawn along with those of later
    // inputs.
    stage().removeChild(field);
}

/// One program for all inputs, since each new one would look for its fonts again.
struct Program {
    OffscreenHost host;
    Runtime runtime{host};
};

}  // namespace

void fuzz(std::string_view html) {
    static Program program;
    program.host.screen().resize(100, 100);
    const auto sheet = make<CssSheet>();
    sheet->setStyle(".big", {{"fontSize", "30"}, {"color", "#FF0000"}, {"textAlign", "right"}});

    const auto base = TextAttributes::standard();
    // Condensing white space changes the characters, so the spans are checked against both
    // results.
    for (const bool condenseWhite : {false, true}) checkSpans(readHtml(html, base, sheet.get(), condenseWhite));
    require(readHtml(escapeHtml(html), base, nullptr).characters() == toCharacters(html), "an escaped text is kept");

    show(html, sheet, program.host);
    require(program.host.takeErrors().empty(), "no markup is an error");
}

}  // namespace tw
