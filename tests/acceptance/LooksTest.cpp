/*
 * Goes through both editions at several screen sizes and checks that the controls keep apart, stay
 * on the screen, are large enough to tap and show their texts uncut. The helpers collect the
 * places of the controls and walk the display tree, and chooseAndLook() applies them while a
 * dialog is open and again after a choice. A last test follows how the neck joins equal fingers
 * into a barre.
 */
#include "EditionTest.h"
#include "controls/text/TWTextField.h"

namespace tw::app {
namespace {

struct ScreenSize {
    int width;
    int height;
};

// GoogleTest finds this by its name and argument type and prints a failing size as 800x480 instead
// of as raw bytes.
void PrintTo(const ScreenSize& size, std::ostream* out) {
    *out << size.width << "x" << size.height;
}

class Looks : public EditionTest, public testing::WithParamInterface<ScreenSize> {
protected:
    using Places = std::vector<std::pair<std::string, Rect>>;

    // Only visible buttons and inputs directly inside the parent count. Their places are in the
    // parent's coordinates but are compared with the whole screen, so the parent has to sit
    // unscaled at the stage's origin.
    static Places placesOfChildren(const Container& parent) {
        Places places;
        for (const auto& child : parent.children()) {
            const bool isControl = as<ActionButton>(child) || as<TWInput>(child);
            if (isControl && child->visible())
                places.emplace_back(child->name(), Rect{child->x(), child->y(), child->width(), child->height()});
        }
        return places;
    }

    static void expectApartAndOnScreen(const Places& places) {
        const Rect whole{0, 0, 1.0 * GetParam().width, 1.0 * GetParam().height};
        for (auto a = places.begin(); a != places.end(); ++a) {
            EXPECT_TRUE(whole.contains(a->second)) << a->first << " leaves the screen";
            EXPECT_GE(std::min(a->second.width, a->second.height), 24) << a->first << " is too small to tap";
            // Starting behind a checks each pair once and keeps a control from being compared with
            // itself.
            for (auto b = a + 1; b != places.end(); ++b) {
                EXPECT_FALSE(a->second.intersects(b->second)) << a->first << " overlaps " << b->first;
            }
        }
    }

    static void expectWholeTexts(const DisplayObject& object) {
        // A hidden container ends the walk here, so texts below it are not judged even if they are
        // marked visible themselves.
        if (!object.visible()) return;
        if (const auto* field = dynamic_cast<const TWTextField*>(&object); field && !field->realLabel().empty()) {
            EXPECT_FALSE(field->cutOffText()) << field->realLabel() << " is cut";
        }
        if (const auto* container = dynamic_cast<const Container*>(&object)) {
            for (const auto& child : container->children()) expectWholeTexts(*child);
        }
    }

    void chooseAndLook(const std::string& role, const std::string& label) {
        tap(role);
        expectApartAndOnScreen(placesOfChildren(*screen().dialogButtons()));
        expectWholeTexts(screen());
        choose(label);
        expectWholeTexts(screen());
    }
};

TEST_P(Looks, NothingOverlapsLeavesTheScreenOrIsCut) {
    // The size is set before the start, so that the edition lays itself out for it from the
    // beginning.
    host.screen().resize(GetParam().width, GetParam().height);
    for (const auto edition : {EditionId::Varolin, EditionId::Quintabel}) {
        start(edition);
        auto places = placesOfChildren(*screen().controls());
        for (const std::string name : {"toneLabel", "typeLabel", "bassLabel"}) {
            for (const auto& [control, place] : places) {
                EXPECT_FALSE(screen().elements().at(name)->globalBounds().roundedIn().intersects(place))
                    << name << " " << control;
            }
        }
        places.emplace_back("the neck", part("string0").globalBounds().united(part("string5").globalBounds()));
        expectApartAndOnScreen(places);

        // The widest names of a root chord and of one with a bass, in both spellings.
        chooseAndLook("tone", "G#");
        chooseAndLook("type", "7sus4");
        chooseAndLook("type", "m6/9");
        // The tap on bemol at the end of the first round switches to flats, without which the
        // second round would find no Eb to choose.
        for (const std::string bass : {"D#", "Eb"}) {
            chooseAndLook("tone", "C");
            chooseAndLook("bass", bass);
            chooseAndLook("type", "m6/9");
            EXPECT_EQ(chordName(), "Cm6/9/" + bass);
            tap("bemol");
        }
        tap("add");
        expectWholeTexts(screen());

        const auto name = screen().controls()->chordNameInput();
        // What is left of the frame's height after the text and the gutters above and below it has
        // to be almost nothing. A frame 60 high may be off by 3.
        const double spareHeight = name->height() - name->textField().textHeight() - 2 * TextField::GUTTER;
        EXPECT_NEAR(spareHeight, 0, name->height() / 20) << "the name is not in the middle of its frame";
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, Looks,
                         testing::Values(ScreenSize{800, 480}, ScreenSize{800, 600}, ScreenSize{1024, 768},
                                         ScreenSize{1280, 720}, ScreenSize{2340, 1080}, ScreenSize{2560, 1600}));

using Neck = StartedTest;

TEST_F(Neck, JoinsOneFingerOnNeighbouringStringsIntoABarreThatTheEditorCanBreak) {
    const auto joins = [this] {
        std::string fingers;
        // Frame 1 means no join and frame n + 1 a join by finger n, so subtracting 1 gives one
        // digit for each gap between neighbouring strings.
        for (int gap = 0; gap < 5; ++gap) fingers += std::to_string(frameOf("barre0" + std::to_string(gap)) - 1);
        return fingers;
    };
    EXPECT_EQ(joins(), "00000");
    choose("tone", "F");
    EXPECT_EQ(joins(), "11111");
    EXPECT_FALSE(part("places").visible());

    tap("edit");
    EXPECT_TRUE(part("places").visible());
    // F has finger 1 on all six strings. This tap turns the fifth string's finger into 2, which
    // breaks the gaps on both its sides: 11100. The next tap makes the sixth string's finger 2 as
    // well, and the last gap joins again, now by finger 2: 11102.
    tapCell(0, 4);
    EXPECT_EQ(joins(), "11100");
    tapCell(0, 5);
    EXPECT_EQ(joins(), "11102");
    tap("save");
    EXPECT_FALSE(part("places").visible());
}

}  // namespace
}  // namespace tw::app
