/*
 * Turns a resolved source, either a display object or a split sheet, into the display object of a
 * skin. The vector provider walks down named children, while the bitmap providers first check that
 * the source is a splitter and then wrap all or some of its pieces in a sprite. Button skins pick
 * their rows through a table keyed by the sheet's row count. Icon skins try to cut the first piece
 * of those rows once more before they fall back to the button's sprite.
 */
#include "components/skins/SkinProviders.h"

#include <algorithm>

#include "components/skins/BitmapSkinDescription.h"
#include "components/skins/BitmapSprites.h"
#include "components/skins/ResizableSkin.h"
#include "components/skins/RowBitmapSplitter.h"
#include "components/skins/TWClasses.h"
#include "runtime/display/Bitmap.h"
#include "runtime/object/ClassBuilder.h"
#include "runtime/object/Error.h"
#include "runtime/object/Texts.h"

namespace tw {
namespace {

/// Where a button sheet with that many rows has each of the states.
struct ButtonSheet {
    int rows;
    int rowsPerState;
    // Indexed by the ordinal of `ButtonState`, so the columns of the table below must keep the
    // enum's order. A state that a sheet lacks repeats another's row: with 3 rows, disabled and
    // selectedDisabled take row 0, and the other selected states take row 2.
    std::array<int, BUTTON_STATES.size()> firstRows;

    [[nodiscard]] int firstRowOf(ButtonState state) const { return firstRows.at(static_cast<std::size_t>(state)); }
};

// clang-format off
constexpr ButtonSheet BUTTON_SHEETS[] = {
    {24, 3, {0, 3, 6, 9, 12, 15, 18, 21}},
    {18, 3, {0, 3, 6, 0, 9, 12, 15, 9}},
    {12, 3, {0, 3, 6, 9, 6, 6, 6, 9}},
    {8, 1, {0, 1, 2, 3, 4, 5, 6, 7}},
    {6, 1, {0, 1, 2, 0, 3, 4, 5, 3}},
    {4, 1, {0, 1, 2, 3, 2, 2, 2, 3}},
    {3, 1, {0, 1, 2, 0, 2, 2, 2, 0}},
};
// clang-format on

ButtonSheet buttonSheetOf(int rows) {
    const auto* known = std::ranges::find(BUTTON_SHEETS, rows, &ButtonSheet::rows);
    // The empty initializer zeroes all first rows, so a sheet of 5 rows gives row 0 to each state
    // instead of failing.
    return known != std::end(BUTTON_SHEETS) ? *known : ButtonSheet{rows, 1, {}};
}

// Callers can use the result without a null test, because a failed cast throws here.
template <class Kind>
Ref<Kind> require(const Ref<Object>& source, const std::string& kindName) {
    auto object = as<Kind>(source);
    if (!object) throw Error("Source object should be instance of " + kindName);
    return object;
}

template <class Provider>
void describeProvider(ClassBuilder<Provider>& type) {
    // The defaults belong to the last parameters, so name and source have to be passed. They are
    // repeated here because a member pointer does not carry C++ default arguments.
    type.method("getSkin", &Provider::getSkin, {false});
    type.method("getSkins", &Provider::getSkins, {false, Value::newMap()});
}

}  // namespace

// Text becomes the one description for every name, and anything else is read as a map by name. The
// specialization has to stand before the constructor registrations below that use it.
template <>
struct Convert<BitmapSkinProvider::Ranges> {
    static BitmapSkinProvider::Ranges from(const Value& value) {
        if (value.isText()) return value.toString();
        return fromValue<BitmapSkinProvider::Descriptions>(value);
    }
};

void VectSkinProvider::describe(ClassBuilder<VectSkinProvider>& type) {
    describeProvider(type);
}

Ref<DisplayObject> VectSkinProvider::getSkin(std::string_view name, const Ref<Object>& source, bool) const {
    if (name.empty()) return require<DisplayObject>(source, "DisplayObject");
    // Both separators end up as dots, so "a/b" and "a.b" give the same path. Only a path needs a
    // container; an empty name accepts any display object.
    return childAtPath(require<Container>(source, "Container"), split(replaceAll(name, "/", "."), "."));
}

// The target is dropped, not handed back, so a caller can tell "makes no sets" from an unchanged
// set.
std::optional<SkinSet> VectSkinProvider::getSkins(const Ref<Object>&, bool, SkinSet) const {
    return std::nullopt;
}

Ref<DisplayObject> VectSkinProvider::childAtPath(Ref<DisplayObject> object, const std::vector<std::string>& names) {
    for (const auto& name : names) {
        const auto container = as<Container>(object);
        // The object reached so far is the result, not null: for the path thumb, up where thumb is
        // a plain bitmap, thumb itself is returned.
        if (!container) break;
        object = container->getChildByName(name);
    }
    return object;
}

void BitmapSkinProvider::describe(ClassBuilder<BitmapSkinProvider>& type) {
    type.constructor<std::optional<Ranges>>({Value()});
    describeProvider(type);
}

Ref<DisplayObject> BitmapSkinProvider::getSkin(std::string_view name, const Ref<Object>& source, bool smoothing) const {
    // Checked before the description is looked up, so a wrong source throws whatever the name is.
    const IBitmapSplitter& sheet = checkSource(source);
    const std::string* description = descriptionOf(name);
    if (!description) return make<BitmapSprite2D>(sheet.data(), smoothing);
    return make<BitmapSprite>(BitmapSkinDescription::parse(*description, sheet), 3U, 3U, smoothing);
}

std::optional<SkinSet> BitmapSkinProvider::getSkins(const Ref<Object>& source, bool smoothing, SkinSet target) const {
    // Both calls are virtual: a subclass supplies the names and the way each skin is made. Entries
    // of the target under the same names are replaced and others stay. With the base's empty list
    // the target comes back unchanged.
    for (const auto name : getNames()) target[std::string(name)] = getSkin(name, source, smoothing);
    return target;
}

// The reference does not keep the splitter alive, so it may be used only while the caller holds
// `source`.
const IBitmapSplitter& BitmapSkinProvider::checkSource(const Ref<Object>& source) {
    return *require<IBitmapSplitter>(source, "IBitmapSplitter");
}

// Null means the whole sheet, both without ranges and for a name that the map lacks. Otherwise the
// pointer leads into `_ranges` and must not outlive the provider.
const std::string* BitmapSkinProvider::descriptionOf(std::string_view name) const {
    if (!_ranges) return nullptr;
    const auto* byName = std::get_if<Descriptions>(&*_ranges);
    if (!byName) return &std::get<std::string>(*_ranges);
    const auto found = byName->find(name);
    return found == byName->end() ? nullptr : &found->second;
}

void BitmapShapeProvider::describe(ClassBuilder<BitmapShapeProvider>& type) {
    type.extends<BitmapSkinProvider>();
    type.constructor<std::optional<Ranges>>({Value()});
}

Ref<DisplayObject> BitmapShapeProvider::getSkin(std::string_view, const Ref<Object>& source, bool smoothing) const {
    return make<BitmapShapeSprite>(checkSource(source).data(), smoothing);
}

void ButtonSkinProvider::describe(ClassBuilder<ButtonSkinProvider>& type) {
    type.extends<BitmapSkinProvider>();
}

Ref<DisplayObject> ButtonSkinProvider::getSkin(std::string_view name, const Ref<Object>& source, bool smoothing) const {
    return make<BitmapSprite2D>(getRange(name, source), smoothing);
}

// The views point at the constants of `TWClasses`, so they stay valid after the call.
std::vector<std::string_view> ButtonSkinProvider::getNames() const {
    std::vector<std::string_view> names;
    names.reserve(BUTTON_STATES.size());
    for (const auto state : BUTTON_STATES) names.push_back(nameOf(state));
    return names;
}

// For "selectedDown" on a sheet of 18 rows the ordinal is 6, the first row 15 and the height 3, so
// rows 15 to 17 are taken. An empty name is no state either and throws, so the default name of
// `getSkin` cannot be used here.
PieceRows ButtonSkinProvider::getRange(std::string_view name, const Ref<Object>& source) {
    const IBitmapSplitter& sheet = checkSource(source);
    const auto state = enumNamed<ButtonState>(name);
    if (!state) throw Error("Incorrect button skin name " + std::string(name.empty() ? "null" : name));
    const ButtonSheet layout = buttonSheetOf(sheet.rows());
    const int first = layout.firstRowOf(*state);
    return sheet.getRange(first, 0, first + layout.rowsPerState);
}

void IconSkinProvider::describe(ClassBuilder<IconSkinProvider>& type) {
    type.extends<ButtonSkinProvider>();
    type.property("defaultSkin", &IconSkinProvider::defaultSkin, &IconSkinProvider::setDefaultSkin);
    type.property("compareType", &IconSkinProvider::compareType, &IconSkinProvider::setCompareType);
    type.property("steps", &IconSkinProvider::steps, &IconSkinProvider::setSteps);
    type.property("align", &IconSkinProvider::align, &IconSkinProvider::setAlign);
    type.property("offset", &IconSkinProvider::offset, &IconSkinProvider::setOffset);
    type.method("getResizableSkin", &IconSkinProvider::getResizableSkin, {false});
}

Ref<DisplayObject> IconSkinProvider::getSkin(std::string_view name, const Ref<Object>& source, bool smoothing) const {
    const PieceRows rows = getRange(name, source);
    // Calling `front` on an empty list is undefined, so both levels are tested first.
    if (!rows.empty() && !rows.front().empty()) {
        if (auto icon = getResizableSkin(rows.front().front(), smoothing)) return icon;
    }
    return ButtonSkinProvider::getSkin(name, source, smoothing);
}

// The settings are read at this moment; later calls of the setters affect only skins made
// afterwards.
Ref<ResizableSkin> IconSkinProvider::getResizableSkin(Ref<BitmapData> strip, bool smoothing) const {
    const auto splitter = make<RowBitmapSplitter>(std::move(strip));
    // The cutting has to be done before the pieces are read.
    splitter->split();
    ResizableSkin::Pictures pictures;
    for (const auto& piece : splitter->toArray()) pictures.push_back(make<Bitmap>(piece, smoothing));
    // A single piece offers no sizes to choose from, and null tells `getSkin` to use the ordinary
    // sprite.
    if (pictures.size() < 2) return nullptr;

    auto skin = make<ResizableSkin>(/*scope=*/1, _steps, /*smartRound=*/false);
    skin->setCompareType(_compareType);
    skin->setAlign(_align);
    skin->setBlockMinSize(true);
    skin->setBlockMaxSize(true);
    skin->setResolutionResize(_defaultSkin);
    skin->setSkins(std::move(pictures));
    skin->setOffset(_offset);
    return skin;
}

// With a picture, `width` and `height` are ignored. Without one, the alpha of 0 hides the fill, so
// its colour does not matter.
void IconSkinProvider::skinFill(Drawing& drawing, const Ref<BitmapData>& picture, double width, double height) {
    drawing.clear();
    if (picture) {
        drawing.beginBitmapFill(picture);
        drawing.drawRect(0, 0, picture->width(), picture->height());
    } else {
        drawing.beginFill(0x000000, 0);
        drawing.drawRect(0, 0, width, height);
    }
    drawing.endFill();
}

}  // namespace tw
