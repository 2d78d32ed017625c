/*
 * Builds the surroundings that control tests share: text styles, a resolution service, a string
 * table and a library of skins. Skins are made of flat colours, so a test can tell from one pixel
 * which state is drawn. The helpers return classes rather than objects, and each instance is drawn
 * when a control creates it. The constructor prepares the services and the skins, after which
 * place() can put a control on the stage and let it settle.
 */
#include "ControlTest.h"

#include "components/styles/TWStyleSheet.h"
#include "controls/ControlClasses.h"
#include "controls/kit/LabelButton.h"
#include "fixtures/TestLibrary.h"
#include "runtime/display/Bitmap.h"
#include "runtime/object/ClassRegistry.h"
#include "runtime/xml/Xml.h"
#include "services/locale/TWLang.h"
#include "services/resolution/Resolution.h"

namespace tw {
namespace {

// Supplies a fixed string table whatever language is asked for, so labels do not depend on
// language data from elsewhere.
class English : public TWLang {
public:
    English() : TWLang(Sources{{"en", {"English"}}}) {}

private:
    Ref<LangTable> createLangLocale(std::string_view) override {
        auto table = make<LangTable>();
        table->data = {{"STR_YES", "Yes"}, {"STR_OF", "%s of %s"}};
        return table;
    }
};

// With a coefficient of 1 the size follows the scale in full, so 20 becomes 10 at scale 0.5.
std::string format(const std::string& id, std::uint32_t color) {
    return "<format id='" + id + "' size='20' align='center' color='" + std::to_string(color) +
           "'><resize><format type='byCoef' property='size' coef='1'/></resize></format>";
}

Xml textFormats() {
    std::string states;
    for (const auto state : LabelButton::STATES) {
        states += format(std::string(nameOf(state)), state == ButtonState::Disabled ? 0x808080 : 0);
    }
    return parseXml("<formats><style id='KeyText'>" + states + "</style><style id='KeyText_de'>" + states +
                    "</style><style id='FieldText'>" + states + format("selectionColor", 0x99CCFF) +
                    "</style><style id='Note'><format id='text' size='20'/></style></formats>");
}

}  // namespace

ControlTest::ControlTest() : ProgramTest(registerControlClasses), styles(make<TWStyleSheet>()) {
    styles->setConfig(textFormats());
    Resolution::init(stage())->setStyleSheet(styles);
    Lang::setInstance(make<English>());
    installSkins();
}

void ControlTest::installSkins(NamedValues entries) {
    std::map<std::string, std::uint32_t> states;
    for (const auto state : LabelButton::STATES) states[std::string(nameOf(state))] = keyColor(nameOf(state));
    entries.emplace("Key", skinOf(states));
    entries.emplace("Bare", skinOf({{"up", 0xEEDDCC}}));
    entries.emplace("Field", skinOf({{"up", 0xFFF8DC}, {"disabled", 0xDDDDDD}}));
    installLibrary(entries);
}

ClassRef ControlTest::tile(std::uint32_t color) {
    // The colour is captured by value because the maker runs after this call has returned.
    const auto maker = [color] {
        auto made = make<Container>();
        made->graphics().beginFill(color);
        made->graphics().drawRect(0, 0, 40, 20);
        return made;
    };
    return classOfMaker(maker, classFor<Container>());
}

ClassRef ControlTest::skinOf(const std::map<std::string, std::uint32_t>& parts) {
    const auto maker = [parts] {
        auto made = make<Container>();
        // The parts lie on top of each other and are added in the order of their names, as the map
        // sorts them.
        for (const auto& [name, color] : parts) {
            made->addChild(tile(color)->create().as<DisplayObject>())->setName(name);
        }
        return made;
    };
    return classOfMaker(maker, classFor<Container>());
}

ClassRef ControlTest::sheetOf(const std::vector<std::uint32_t>& colors) {
    const auto maker = [colors] {
        // Each row takes 5 pixels, a picture of 4 and a separating line, with one more line at the
        // top. Two colours give a height of 11, with pictures starting at 1 and 6.
        auto pixels = make<BitmapData>(4, 1 + 5 * static_cast<int>(colors.size()), true, 0xFFFF00FF);
        for (unsigned row = 0; row < colors.size(); ++row)
            pixels->fillRect({0, 1.0 + 5 * row, 4, 4}, 0xFF000000 | colors[row]);
        return make<Bitmap>(pixels);
    };
    return classOfMaker(maker, classFor<Bitmap>());
}

std::uint32_t ControlTest::keyColor(std::string_view state) {
    const auto known = enumNamed<ButtonState>(state);
    // An unknown name gets the index after the last state, so its colour differs from that of
    // every state. Each step lowers red by 0x14, so index 1 gives 0xDCC060; even index 8 leaves
    // red at 0x50 and the other channels untouched.
    const auto index = known ? static_cast<std::uint32_t>(*known) : std::uint32_t{LabelButton::STATES.size()};
    return 0xF0C060 - 0x140000 * index;
}

void ControlTest::place(const Ref<DisplayObject>& control, const NamedValues& properties, const Rect& box) {
    control->setX(box.x);
    control->setY(box.y);
    control->setWidth(box.width);
    control->setHeight(box.height);
    // Properties are written after the box and before the control joins the stage, so they act on
    // a control that already has its size.
    for (const auto& [name, value] : properties) control->writeMember(name, value);
    stage().addChild(control);
    host.settle();
}

Ref<int> ControlTest::count(EventDispatcher& source, std::string_view type) {
    // The counter is owned by both the listener and the caller, so it stays valid whichever of
    // them goes first.
    auto events = std::make_shared<int>(0);
    source.addEventListener(type, Listener([events](Event&) { ++*events; }));
    return events;
}

}  // namespace tw
