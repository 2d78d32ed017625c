/*
 * Runs a style sheet service on a small XML document and checks how formats are found, scaled and
 * handed to text fields. The fixture parses the document and counts change events, and show()
 * takes an address through the same steps as a styled field. Two tests attach a sheet to the
 * resolution service and resize the screen, which rescales the formats, then calls the change
 * listeners and then those of the resize stop. Errors raised on that path are collected by the
 * host and compared at the end.
 */
#include "components/ComponentClasses.h"
#include "components/styles/TWStyleSheet.h"
#include "components/styles/TWTextFormat.h"
#include "runtime/display/Stage.h"
#include "runtime/object/Error.h"
#include "runtime/text/TextField.h"
#include "runtime/time/Clock.h"
#include "runtime/xml/Xml.h"
#include "services/logging/TWLog.h"
#include "services/resolution/Resolution.h"
#include "services/time/TimeTracer.h"
#include "support/ProgramTest.h"

namespace tw {
namespace {

// Repeats the style Chord and its formats up and text with other sizes, so a lookup that took a
// later duplicate would give 1 or 2 instead of 40 or 14. The format typed stands in the second
// Chord alone, so finding it shows that repeated styles are merged.
constexpr std::string_view DOCUMENT = R"(<uiTextFormats>
    <style id="Chord">
        <format id="up" size="40" color="13421772">
            <resize><format type="byCoef" property="size" min="9" max="60"/></resize>
        </format>
        <format id="up" size="1"/>
        <format id="text" size="14"/>
    </style>
    <style id="Chord">
        <format id="text" size="2"/>
        <format id="typed" size="16"><field type="input"/></format>
    </style>
    <note id="Aside"/>
</uiTextFormats>)";

class TWStyleSheetTest : public ProgramTest {
protected:
    TWStyleSheetTest() : ProgramTest(registerComponentClasses) {
        styles->setConfig(parseXml(DOCUMENT));
        styles->addEventListener(Event::CHANGE, Listener([this](Event&) { ++changes; }));
    }

    /// Shows a label as a styled field does, and tells its size.
    double show(std::string_view address, bool useStyleSheet = true) {
        styles->updateTextField(*field, address, useStyleSheet);
        const std::string markup = "<span class='" + TWStyleSheet::getByFormat(address) + "'>Am</span>";
        // With a sheet, the class of the span selects the entry to use; without one, the field's
        // own format sets the size and plain text will do.
        field->styleSheet() ? field->setHtmlText(markup) : field->setText("Am");
        return *field->getTextFormat()->size;
    }

    const Ref<TWStyleSheet> styles = make<TWStyleSheet>();
    const Ref<TextField> field = make<TextField>();
    int changes = 0;
};

TEST_F(TWStyleSheetTest, FindsTheFirstDefinitionByAddressOrByExactPair) {
    // An address with a missing or empty second part falls back to text, and parts after the
    // second are ignored.
    for (const auto* address : {"Chord", "Chord.", "Chord.text.more"}) {
        EXPECT_EQ(styles->getTextFormatByFormat(address)->id(), ".Chord_text") << address;
    }
    EXPECT_EQ(styles->getTextFormat("Chord", "text")->size, 14);
    EXPECT_EQ(styles->getTextFormat("Chord", "up")->size, 40);
    // The lookup by pair has no such fallback: an empty id finds nothing.
    EXPECT_EQ(styles->getTextFormat("Chord", ""), nullptr);
    EXPECT_TRUE(styles->hasFormat("Chord", "typed"));
    EXPECT_TRUE(styles->isResizableFormat("Chord.up"));
    EXPECT_FALSE(styles->isResizableFormat("Chord.none"));
    EXPECT_TRUE(styles->hasStyle("Aside"));
    EXPECT_FALSE(make<TWStyleSheet>()->hasStyle("Chord"));
    EXPECT_EQ(TWStyleSheet::formatByStyle("Am", "Chord", "up"), "<span class='Chord_up'>Am</span>");
}

TEST_F(TWStyleSheetTest, ARescaleSwapsTheSheetsAndIsAnnouncedOnce) {
    // The service alternates between two sheets, and css() gives the one getStyle() does not read.
    // The first rescale writes 20 into this one and makes it current, so css() then gives the
    // other with the old 40; the next rescale swaps them back.
    const auto spare = styles->css();
    styles->setScale(0.5);
    styles->setScale(0.5);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(styles->getStyle(".Chord_up").at("fontSize"), Value(20));
    EXPECT_EQ(styles->css()->getStyle(".Chord_up").at("fontSize"), Value(40));
    EXPECT_TRUE(styles->getStyle(".Chord_text").empty());
    styles->setScale(2);
    EXPECT_EQ(styles->css(), spare);

    // While resizing is off, a new scale is stored but neither applied nor announced. The size
    // stays at 60, which is 40 times 2 cut to the maximum of the rule.
    styles->setResizeEnabled(false);
    styles->setScale(1);
    EXPECT_EQ(styles->scale(), 1);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(show("Chord.up"), 60);
}

TEST_F(TWStyleSheetTest, AFieldGetsASheetUnlessItIsAnInputOrDeclines) {
    // The steps share one field, so their order matters. An unknown address leaves the size at 40
    // from the step before. The last step repeats the first but gets no sheet, because Chord.typed
    // has made the field an input and Chord.up does not undo that.
    const struct {
        const char* address;
        bool useStyleSheet;
        double size;
        bool hasSheet;
    } steps[] = {{"Chord.up", true, 40, true},   {"Chord.text", false, 14, false}, {"Chord.text", true, 14, true},
                 {"Chord.up", false, 40, false}, {"Chord.none", true, 40, false},  {"Chord.typed", true, 16, false},
                 {"Chord.up", true, 40, false}};
    for (const auto& step : steps) {
        EXPECT_EQ(show(step.address, step.useStyleSheet), step.size) << step.address;
        EXPECT_EQ(field->styleSheet() != nullptr, step.hasSheet) << step.address;
    }
}

TEST_F(TWStyleSheetTest, TeardownForgetsTheFormatsButKeepsTheDocumentAndTheLinkStyles) {
    styles->destructor();
    // Teardown has to be repeatable, so the second call must change nothing.
    styles->destructor();
    EXPECT_FALSE(styles->hasFormat("Chord", "up"));
    EXPECT_TRUE(styles->hasStyle("Chord"));
    EXPECT_EQ(styles->getStyle("a:link"), (CssStyle{{"textDecoration", "underline"}}));
}

TEST_F(TWStyleSheetTest, TextIsRescaledBeforeTheResizeStopIsSent) {
    const auto resolution = Resolution::init(stage());
    resolution->setEnabled(true);
    resolution->setConstrain(false);
    resolution->setStyleSheet(styles);
    show("Chord.up");
    const double widthBefore = field->textWidth();
    styles->addEventListener(Event::CHANGE, Listener([this](Event&) { show("Chord.up"); }));
    // Collects the width at each stop. A single entry of half the old width shows both that the
    // stop is sent once and that the change listener had already set the text anew at scale 0.5,
    // the result of a height of 300.
    std::vector<double> widthsAtStop;
    resolution->addEventListener(ResolutionEvent::RESIZE_STOP,
                                 Listener([&](Event&) { widthsAtStop.push_back(field->textWidth()); }));

    host.screen().resize(800, 300);
    host.advanceTime(1000);
    EXPECT_THAT(widthsAtStop, testing::ElementsAre(testing::DoubleNear(widthBefore / 2, 0.05)));
}

TEST_F(TWStyleSheetTest, NeitherABrokenRuleNorAFailingListenerCutsAResizeRunShort) {
    const auto broken = make<TWStyleSheet>();
    // At scale 2 the first rule reaches its second step, whose value is no alignment, and fails.
    // The size rule after it must still run and turn 10 into 20.
    broken->setConfig(parseXml(R"(<uiTextFormats><style id="Name"><format id="text" size="10">
        <resize>
            <format type="linearScale" property="align" line="1:left|9:sideways"/>
            <format type="byCoef" property="size"/>
        </resize>
    </format></style></uiTextFormats>)"));
    const auto resolution = Resolution::init(stage());
    resolution->setEnabled(true);
    resolution->setConstrain(false);
    resolution->setStyleSheet(broken);
    TWLog::initialize(make<Container>(), "mobile");

    std::string heard;
    host.device().page.emplace().functions.emplace("windowSize", Function([&](const Values& size) {
                                                       heard += "windowSize(" + size[0].toString() + "x" +
                                                                size[1].toString() + ") ";
                                                       return Value();
                                                   }));
    broken->addEventListener(Event::CHANGE, Listener([&](Event&) {
                                 // Moves the clock by 5 before throwing, so that the time traced
                                 // for the run is exactly 5 and can be compared as text below.
                                 host.setWallTime(Clock::now() + 5);
                                 throw Error("A field failed");
                             }));
    broken->addEventListener(Event::CHANGE, Listener([&](Event&) { heard += "change "; }));
    resolution->addEventListener(ResolutionEvent::RESIZE_STOP, Listener([&](Event&) {
                                     heard += "stop ";
                                     throw Error("A component failed");
                                 }));
    resolution->addEventListener(ResolutionEvent::RESIZE_STOP, Listener([&](Event&) { heard += "stop "; }));

    host.screen().resize(800, 1200);
    host.advanceTime(1000);
    // The first listener of each event throws and so leaves no "change", but the ones after it are
    // still called. The page hears of the new size last.
    EXPECT_EQ(heard, "change stop stop windowSize(800x1200) ");
    EXPECT_EQ(broken->getStyle(".Name_text").at("fontSize"), Value(20));
    EXPECT_THAT(TWLog::getLog(), testing::HasSubstr("to[800,1200] scaleY[2]"));
    for (const int slot : {7, 8}) EXPECT_EQ(TimeTracer::calculateResult(slot), "5 - 1") << slot;
    EXPECT_THAT(host.takeErrors(),
                testing::ElementsAre(testing::StartsWith("The text format .Name_text can't resize its align: "),
                                     "A field failed", "A component failed"));
}

}  // namespace
}  // namespace tw
