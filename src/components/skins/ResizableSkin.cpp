/*
 * Holds pictures of different sizes as candidates and shows one of them as its child. `readSizes`
 * records their natural sizes, the selector compares these with `requestedSize`, and `drawLayout`
 * swaps in the chosen picture, then either scales and aligns it or centres it unscaled, and adds
 * the offset last. The requested size is the component's own or, when `resolutionResize` names a
 * natural size, that size times the screen's scale. In that mode, arriving on the stage and the
 * end of a screen resize start a layout too.
 */
#include "components/skins/ResizableSkin.h"

#include <algorithm>
#include <cmath>

#include "runtime/object/ClassBuilder.h"
#include "runtime/object/Texts.h"
#include "services/resolution/Resolution.h"

namespace tw {
namespace {

/// The item at the index, or at the nearer end of a list that is not empty.
template <class Item>
const Item& nearestItem(const std::vector<Item>& items, int index) {
    // Of three items, index 7 gives the last and -1 the first. An empty list would put the upper
    // bound below the lower, which `std::clamp` does not allow.
    return items[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(items.size()) - 1))];
}

/// Rounds up, unless that is further than `reach`.
double roundUpWithin(double value, double reach) {
    return std::ceil(value) - value > reach ? std::floor(value) : std::ceil(value);
}

Size atLeast(Size size, Size least) {
    return {std::max(size.width, least.width), std::max(size.height, least.height)};
}

Size atMost(Size size, Size most) {
    return {std::min(size.width, most.width), std::min(size.height, most.height)};
}

void resize(DisplayObject& picture, Size size) {
    picture.setWidth(size.width);
    picture.setHeight(size.height);
}

}  // namespace

ResizableSkin::ResizableSkin(double scope, bool steps, bool smartRound)
    : _selector(make<SkinSelectorLinear>(scope)), _steps(steps), _smartRound(smartRound) {}

void ResizableSkin::describe(ClassBuilder<ResizableSkin>& type) {
    type.extends<TWComponent>();
    type.constructor<double, bool, bool>({1.1, false, true});
    type.property("skins", &ResizableSkin::skins, &ResizableSkin::setSkins);
    type.property("defaultSizes", &ResizableSkin::defaultSizes, &ResizableSkin::setDefaultSizes);
    type.property("selector", &ResizableSkin::selector, &ResizableSkin::setSelector);
    type.property("compareType", &ResizableSkin::compareType, &ResizableSkin::setCompareType);
    type.property("resolutionResize", &ResizableSkin::resolutionResize, &ResizableSkin::setResolutionResize);
    type.property("align", &ResizableSkin::align, &ResizableSkin::setAlign);
    type.property("blockMinSize", &ResizableSkin::blockMinSize, &ResizableSkin::setBlockMinSize);
    type.property("blockMaxSize", &ResizableSkin::blockMaxSize, &ResizableSkin::setBlockMaxSize);
    type.property("offset", &ResizableSkin::offset, &ResizableSkin::setOffset);
    type.property("skinSize", &ResizableSkin::skinSize);
}

void ResizableSkin::setSkins(Pictures skins) {
    // Nulls go before the comparison, so a list that differs only by them counts as unchanged, and
    // the later loops can use each picture unchecked.
    std::erase(skins, nullptr);
    if (skins == _skins) return;
    _skins = std::move(skins);
    // Has to come before the layout, which may scale a picture and so lose its natural size.
    readSizes();
    drawLayout();
}

void ResizableSkin::setDefaultSizes(std::vector<Size> sizes) {
    _defaultSizes = std::move(sizes);
    selectPicture();
}

void ResizableSkin::setSelector(Ref<ISkinSelector> selector) {
    _selector = std::move(selector);
    selectPicture();
}

void ResizableSkin::setCompareType(std::string_view type) {
    _compareType = type;
    readSizes();
}

void ResizableSkin::setResolutionResize(int index) {
    _resolutionResize = index;
    drawLayout();
}

void ResizableSkin::setAlign(std::string_view align) {
    _align = align;
    drawLayout();
}

void ResizableSkin::setBlockMinSize(bool block) {
    _blockMinSize = block;
    drawLayout();
}

void ResizableSkin::setBlockMaxSize(bool block) {
    _blockMaxSize = block;
    drawLayout();
}

Size ResizableSkin::skinSize() const {
    return _shown ? Size{_shown->width(), _shown->height()} : Size{};
}

void ResizableSkin::draw() {
    TWComponent::draw();
    if (stage()) drawLayout();
}

void ResizableSkin::destructor() {
    TWComponent::destructor();
    _shown = nullptr;
    _skins.clear();
    _defaultSizes.clear();
    _selector = nullptr;
}

void ResizableSkin::drawLayout() {
    if (_skins.empty()) return;
    selectPicture();
    if (_steps) {
        centerPicture();
    } else {
        scalePicture();
    }
    if (!_offset) return;
    _shown->setX(_shown->x() + _offset->x);
    _shown->setY(_shown->y() + _offset->y);
}

void ResizableSkin::eventListenerAddedToStage(Event& event) {
    TWComponent::eventListenerAddedToStage(event);
    if (followsScreen()) drawLayout();
}

void ResizableSkin::eventListenerResolution(Event& event) {
    TWComponent::eventListenerResolution(event);
    // Other resolution events cause no layout here; only the end of a resize does.
    if (followsScreen() && event.type() == ResolutionEvent::RESIZE_STOP) drawLayout();
}

Size ResizableSkin::requestedSize() const {
    if (!followsScreen()) return {_width, _height};
    const Size natural = nearestItem(_defaultSizes, _resolutionResize);
    // Both axes take the vertical scale, which keeps the proportions: 200 by 100 at a scale of 1.5
    // asks for 300 by 150.
    const double scale = resolution() ? resolution()->scaleY() : 1;
    return {natural.width * scale, natural.height * scale};
}

void ResizableSkin::readSizes() {
    _defaultSizes.clear();
    for (const auto& picture : _skins) _defaultSizes.push_back({picture->width(), picture->height()});
}

void ResizableSkin::selectPicture() {
    if (_skins.empty()) return;
    // The choice is made among `_defaultSizes`, which can be set apart from the pictures and
    // differ in number, so the index is clamped to `_skins` below.
    const int index = _selector ? _selector->selectSkin(_defaultSizes, requestedSize(), _compareType) : 0;
    if (_shown && _shown->parent()) _shown->parent()->removeChild(_shown);
    _shown = nearestItem(_skins, index);
    addChild(_shown);
}

void ResizableSkin::scalePicture() {
    Size box = requestedSize();
    // `followsScreen` also guarantees that there is a first and a last size. With 400 by 200 as
    // the last, a request for 600 by 300 stops there.
    if (followsScreen() && _blockMinSize) box = atLeast(box, _defaultSizes.front());
    if (followsScreen() && _blockMaxSize) box = atMost(box, _defaultSizes.back());
    // Stored before aligning, because `alignPicture` measures by these fields and not by the
    // picture.
    _width = box.width;
    _height = box.height;
    resize(*_shown, box);
    alignPicture();
    // Matters when the component has its own size, as that box was not raised above: 50 by 50
    // against a first size of 80 by 60 shows a picture of 80 by 60, while `_width` and `_height`
    // stay 50.
    if (_blockMinSize && !_defaultSizes.empty()) resize(*_shown, atLeast(box, _defaultSizes.front()));
}

void ResizableSkin::alignPicture() {
    const auto tokens = split(_align, "|");
    const auto has = [&](std::string_view token) { return std::ranges::find(tokens, token) != tokens.end(); };
    // The centre comes first so that an edge can override one axis: "m|t" with a box of 200 by 100
    // gives x -100 and y 0. Of opposite edges, "b" wins over "t" and "l" over "r".
    if (has("m")) {
        _shown->setX(roundHalfUp(-_width / 2));
        _shown->setY(roundHalfUp(-_height / 2));
    }
    if (has("t")) _shown->setY(0);
    if (has("b")) _shown->setY(-_height);
    if (has("r")) _shown->setX(-_width);
    if (has("l")) _shown->setX(0);
}

void ResizableSkin::centerPicture() {
    const double dx = (_width - _shown->width()) / 2;
    const double dy = (_height - _shown->height()) / 2;
    // A remainder of one half goes left but down: 10.5 becomes 10 across, as 0.5 exceeds 0.25, and
    // 11 down, as it is within 0.65.
    _shown->setX(_smartRound ? roundUpWithin(dx, 0.25) : roundHalfUp(dx));
    _shown->setY(_smartRound ? roundUpWithin(dy, 0.65) : roundHalfUp(dy));
}

}  // namespace tw
