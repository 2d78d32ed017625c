/*
 * Keeps a scroll position within a range and shows it through four buttons: a track, two arrows
 * and a thumb. Presses and drags become positions that moveTo() bounds, stores and announces
 * before it moves the thumb and scrolls a text field that is the target. In the other direction,
 * the target's events refresh the range and the position. The _inEdit flag separates the two
 * directions, so that reading from the field does not write back to it. Geometry goes through
 * spans along the bar, which lets the same code serve both directions.
 */
#include "controls/scrollbars/TWScrollBar.h"

#include <algorithm>
#include <cmath>

#include "components/skins/TWClasses.h"
#include "components/skins/TWSkins.h"
#include "controls/buttons/TWButton.h"
#include "controls/kit/ComponentEvent.h"
#include "controls/kit/PlainArrow.h"
#include "runtime/display/Stage.h"
#include "runtime/object/ClassBuilder.h"
#include "runtime/text/TextField.h"
#include "services/resources/ClassLibrary.h"
#include "treelayout/TreeLayout.h"

namespace tw {
namespace {

// construct() looks for children by these names and makes a button for each one that is absent.
constexpr std::array PART_NAMES = {"track", "upArrow", "downArrow", "thumb"};
constexpr double TEXT_PAGE_LINES = 10;

/// Holds a flag on for a scope.
class Raised {
public:
    // The former value is kept, so an inner scope that ends does not lower a flag that an outer
    // one still holds.
    explicit Raised(bool& flag) : _flag(flag), _before(std::exchange(flag, true)) {}
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;
    ~Raised() { _flag = _before; }

private:
    bool& _flag;
    bool _before;
};

/// Whether an enabled node of the layout writes its box to the part.
bool places(const TreeLayout& layout, const DisplayObject& part) {
    // A disabled node rules out its whole subtree, even where nodes below it are enabled.
    if (!layout.enabled()) return false;
    const auto isPart = [&part](const Ref<Object>& target) { return target.get() == &part; };
    const auto placesPart = [&part](const Ref<TreeLayout>& child) { return child && places(*child, part); };
    return std::ranges::any_of(layout.targets(), isPart) || std::ranges::any_of(layout.layouts(), placesPart);
}

}  // namespace

void TWScrollBar::describe(ClassBuilder<TWScrollBar>& type) {
    type.extends<TWComponentContainer>();
    type.property("customSkin", &TWScrollBar::customSkin, &TWScrollBar::setCustomSkin);
    type.property("arrowType", &TWScrollBar::arrowType, &TWScrollBar::setArrowType);
    type.property("minThumbSize", &TWScrollBar::minThumbSize, &TWScrollBar::setMinThumbSize);
    // The cast picks the overload with one argument.
    type.property("scrollPosition", &TWScrollBar::scrollPosition,
                  static_cast<void (TWScrollBar::*)(double)>(&TWScrollBar::setScrollPosition));
    type.property("minScrollPosition", &TWScrollBar::minScrollPosition, &TWScrollBar::setMinScrollPosition);
    type.property("maxScrollPosition", &TWScrollBar::maxScrollPosition, &TWScrollBar::setMaxScrollPosition);
    type.property("pageSize", &TWScrollBar::pageSize, &TWScrollBar::setPageSize);
    type.property("pageScrollSize", &TWScrollBar::pageScrollSize, &TWScrollBar::setPageScrollSize);
    type.property("lineScrollSize", &TWScrollBar::lineScrollSize, &TWScrollBar::setLineScrollSize);
    type.property("direction", &TWScrollBar::direction, &TWScrollBar::setDirection);
    type.property("scrollTarget", &TWScrollBar::scrollTarget, &TWScrollBar::setScrollTarget);
    type.property("track", &TWScrollBar::track);
    type.property("upArrow", &TWScrollBar::upArrow);
    type.property("downArrow", &TWScrollBar::downArrow);
    type.property("thumb", &TWScrollBar::thumb);
    type.method("setSkins", &TWScrollBar::setSkins, {""});
    type.method("setScrollProperties", &TWScrollBar::setScrollProperties, {0});
    // Under this name callers reach moveTo(), whose second argument decides whether a scroll event
    // is sent.
    type.method("setScrollPosition", &TWScrollBar::moveTo, {true});
    type.method("update", &TWScrollBar::update);
}

void TWScrollBar::construct() {
    TWComponentContainer::construct();
    // Set directly, as the parts may not be there yet; initialize() brings them in line through
    // setEnabled().
    _enabled = false;
    for (const auto* name : PART_NAMES) {
        if (getChildByName(name)) continue;
        const auto button = make<TWButton>();
        button->setName(name);
        addChild(button);
    }
    const auto made = parts();
    if (!made) return;
    made->upArrow->setStyle("icon", make<PlainArrow>(PlainArrow::Pointing::Up));
    made->downArrow->setStyle("icon", make<PlainArrow>(PlainArrow::Pointing::Down));
    // The idle track borrows its disabled look, and the thumb below its selected one.
    made->track->setStyle("upSkin", made->track->getStyleValue("disabledSkin"));
    made->thumb->setStyle("upSkin", made->thumb->getStyleValue("selectedUpSkin"));
}

Ref<TWButton> TWScrollBar::part(std::string_view name) const {
    const auto found = _elements.find(name);
    return found == _elements.end() ? nullptr : as<TWButton>(found->second);
}

std::optional<TWScrollBar::Parts> TWScrollBar::parts() const {
    Parts all{track(), upArrow(), downArrow(), thumb()};
    // It is all four or nothing, so callers test the result once and then use each part without a
    // check.
    if (!all.track || !all.upArrow || !all.downArrow || !all.thumb) return std::nullopt;
    return all;
}

void TWScrollBar::initialize() {
    TWComponentContainer::initialize();
    const auto wired = parts();
    if (!wired) return;
    for (const auto& button : {wired->upArrow, wired->downArrow, wired->track}) {
        button->addEventListener(LabelButton::BUTTON_DOWN, {this, &TWScrollBar::scrollPressHandler});
        // The arrows repeat while held; a press on the track counts once.
        button->setAutoRepeat(button != wired->track);
    }
    wired->thumb->addEventListener(MouseEvent::MOUSE_DOWN, {this, &TWScrollBar::thumbPressHandler});
    // Besides disabling the buttons, this hides the thumb until a range is set.
    setEnabled(false);
    placeArrows(*wired);
}

void TWScrollBar::placeArrows(const Parts& parts) {
    const auto stack = [](std::initializer_list<Ref<TWButton>> column) {
        // Each part starts where the one before it ends: arrows 16 high put the second at 16 and
        // the track at 32.
        double y = 0;
        for (const auto& each : column) {
            each->move(0, y);
            y += each->height();
        }
    };
    // Any other text leaves the parts where they are.
    const auto placement = enumNamed<ArrowPlacement>(_arrowType).value_or(ArrowPlacement::Middle);
    const bool none = placement == ArrowPlacement::None;
    // Visibility changes only on entering or leaving None; between the other placements it is left
    // alone.
    if (none || _arrowsInEffect == ArrowPlacement::None) {
        for (const auto& arrow : {parts.upArrow, parts.downArrow}) {
            arrow->setVisible(!none);
            if (none) arrow->setHeight(0);
        }
    }
    // With None the arrows have just been given height 0, so the same stacking puts the track at
    // the top. Their heights must therefore be set first.
    if (none || placement == ArrowPlacement::Top) stack({parts.upArrow, parts.downArrow, parts.track});
    if (placement == ArrowPlacement::Bottom) stack({parts.track, parts.upArrow, parts.downArrow});
    _arrowsInEffect = placement;
}

void TWScrollBar::setSize(double width, double height) {
    TWComponentContainer::setSize(width, height);
    dispatchEvent(ComponentEvent(ComponentEvent::RESIZE));
}

void TWScrollBar::arrangeParts() {
    if (!initialized()) initialize();
    const auto all = parts();
    if (!all) return;
    // The layout writes its boxes first; placeInRow() then sees to the parts that it does not
    // place.
    drawLayout();
    placeInRow(*all);
}

// A part that the layout places is the layout's, whatever the bar's direction and arrows.
void TWScrollBar::placeInRow(const Parts& parts) {
    const double thickness = isHorizontal() ? _height : _width;
    const double length = isHorizontal() ? _width : _height;
    // Each arrow is square unless the bar is too short for two. A bar 16 thick and 20 long gets
    // arrows of 10 and a track of 0; one 100 long gets a track of 68 between arrows of 16.
    const double arrow = _arrowsInEffect == ArrowPlacement::None ? 0 : std::min(thickness, length / 2);
    const auto ours = [this](const Ref<TWButton>& part) { return !_layout || !places(*_layout, *part); };

    std::vector row{parts.upArrow, parts.track, parts.downArrow};
    if (_arrowsInEffect == ArrowPlacement::Top) row = {parts.upArrow, parts.downArrow, parts.track};
    if (_arrowsInEffect == ArrowPlacement::Bottom) row = {parts.track, parts.upArrow, parts.downArrow};
    Span span{0, 0};
    for (const auto& each : row) {
        // The span moves on even past a part that the layout places, so the parts after it keep
        // their slots.
        span = {span.end(), each == parts.track ? length - 2 * arrow : arrow};
        if (!ours(each)) continue;
        // This sets both axes, and setSpan() then replaces the one along the bar. In the reverse
        // order the span would be lost.
        each->move(0, 0);
        each->setSize(thickness, thickness);
        setSpan(*each, span);
    }
    // The thumb's place along the track is its own.
    if (ours(parts.thumb)) {
        // Only the thickness lasts; updateThumb() sets the start and length along the bar.
        parts.thumb->move(0, 0);
        parts.thumb->setSize(thickness, thickness);
    }
    // Skins draw the arrows pointing up and down.
    for (const auto& each : {parts.upArrow, parts.downArrow}) {
        if (!ours(each)) continue;
        // The quarter turn makes the up arrow point left and the down arrow point right.
        each->setRotation(isHorizontal() ? -90 : 0);
        if (!isHorizontal()) continue;
        // After the turn the button's own height runs along the bar, so the arrow's length is
        // given as its height.
        each->setSize(thickness, arrow);
        // Turning about the top left corner lifts the button above the bar; moving it down by the
        // thickness brings it back.
        each->setY(thickness);
    }
}

void TWScrollBar::setCustomSkin(const std::string& skin) {
    _customSkin = skin;
    // The name is kept even when no class has it, but the parts then keep their present skins.
    if (!skin.empty() && ClassLibrary::hasClassDefinition(skin)) setSkins(skin);
}

void TWScrollBar::setSkins(const std::string& skin, const std::string&) {
    const auto skinned = parts();
    if (!skinned || !TWSkins::instance().isSkinExists(skin) || TWSkins::instance().isBitmapSkin(skin)) return;
    // Each part's skin is named after the bar's, with a dot and the part's own name added.
    const auto child = [&](std::string_view name) { return skin + "." + std::string(name); };
    skinned->upArrow->setCustomSkin(child(TWClasses::SKIN_UP_ARROW));
    skinned->downArrow->setCustomSkin(child(TWClasses::SKIN_DOWN_ARROW));
    skinned->track->setCustomSkin(child(TWClasses::SKIN_TRACK));
    skinned->thumb->setCustomSkin(child(TWClasses::SKIN_THUMB));
}

void TWScrollBar::setScrollProperties(double pageSize, double minScrollPosition, double maxScrollPosition,
                                      double pageScrollSize) {
    if (const auto field = targetField()) {
        // A text field cannot scroll past its own limit, so a larger maximum is cut down to that.
        maxScrollPosition = std::min(maxScrollPosition, isHorizontal() ? field->maxScrollH() : field->maxScrollV());
    }
    setPageSize(pageSize);
    _minScrollPosition = std::max(0.0, minScrollPosition);
    _maxScrollPosition = maxScrollPosition;
    setPageScrollSize(pageScrollSize);
    // The bounds must be stored by now, as range() decides here whether the bar can be used. The
    // call also redraws the thumb for the new range, which moveTo() skips when the position stays
    // the same.
    setEnabled(range() > 0);
    // Pulls the position into the new range without an event: 80 becomes 50 when the maximum drops
    // to 50.
    moveTo(_scrollPosition, false);
}

void TWScrollBar::moveTo(double position, bool dispatch) {
    if (std::isnan(position)) return;
    // The minimum is applied last, so it wins when the maximum is below it, a case in which
    // std::clamp would be undefined.
    position = std::max(_minScrollPosition, std::min(_maxScrollPosition, position));
    const double before = std::exchange(_scrollPosition, position);
    if (position == before) return;
    // A listener may drop the last other reference to the bar; this one keeps it alive until the
    // method ends.
    const auto alive = share(*this);
    if (dispatch) dispatchEvent(ScrollEvent(_direction, position - before, position));
    // Reads the stored position again, so if a listener has moved the bar meanwhile, the thumb
    // shows the latest place.
    updateThumb();
    updateTargetScroll();
}

void TWScrollBar::setPageSize(double size) {
    // Zero, negative numbers and NaN leave the present size, so it stays usable as a divisor's
    // part in updateThumb().
    if (size > 0) _pageSize = size;
}

void TWScrollBar::setPageScrollSize(double size) {
    // Zero is accepted here, unlike for the other two sizes.
    if (size >= 0) _pageScrollSize = size;
}

void TWScrollBar::setLineScrollSize(double size) {
    if (size > 0) _lineScrollSize = size;
}

void TWScrollBar::setDirection(const std::string& direction) {
    if (std::exchange(_direction, direction) != direction) update();
}

void TWScrollBar::setEnabled(bool enabled) {
    _enabled = enabled;
    const auto all = parts();
    if (!all) return;
    for (const auto& each : {all->track, all->upArrow, all->downArrow, all->thumb}) {
        // The buttons also need something to scroll, so an enabled bar with an empty range still
        // has disabled parts.
        each->setEnabled(enabled && range() > 0);
    }
    updateThumb();
}

TWScrollBar::Span TWScrollBar::spanOf(const DisplayObject& part) const {
    // Start and length along the bar: x and width when horizontal, y and height otherwise.
    return isHorizontal() ? Span{part.x(), part.width()} : Span{part.y(), part.height()};
}

void TWScrollBar::setSpan(DisplayObject& part, Span span) const {
    if (isHorizontal()) {
        part.setX(span.start);
        part.setWidth(span.length);
    } else {
        part.setY(span.start);
        part.setHeight(span.length);
    }
}

double TWScrollBar::pointerIn(const DisplayObject& space) const {
    return isHorizontal() ? space.mouseX() : space.mouseY();
}

void TWScrollBar::updateThumb() {
    const auto all = parts();
    if (!all) return;
    const Span rail = spanOf(*all->track);
    // An empty range ends up here as not scrolling, which keeps it out of the divisions below.
    const bool scrolls = rail.length >= _minThumbSize && range() > 0;
    Span span{spanOf(*all->thumb).start, _minThumbSize};
    if (scrolls) {
        // The thumb's share of the track is the page's share of the content. A page of 10 and a
        // range of 90 give a tenth, 20 on a track of 200, unless the least size is larger.
        span.length = std::max(_minThumbSize, _pageSize / (range() + _pageSize) * rail.length);
        // Only the track's length less the thumb's is free: with 200 and 20, half the range puts
        // the thumb 90 from the track's start.
        span.start = rail.start + (rail.length - span.length) * (_scrollPosition - _minScrollPosition) / range();
    }
    setSpan(*all->thumb, span);
    all->thumb->setVisible(scrolls && _enabled);
}

void TWScrollBar::scrollPressHandler(Event& event) {
    // Stops the press here, before later listeners of the button or its parents get it.
    event.stopImmediatePropagation();
    if (event.currentTarget() == track().get()) return moveThumbPosition();
    const bool up = event.currentTarget() == upArrow().get();
    setScrollPosition(_scrollPosition + (up ? -_lineScrollSize : _lineScrollSize));
}

void TWScrollBar::moveThumbPosition() {
    // The pointer's share of the track becomes the same share of the range: three quarters along,
    // with a range of 100 from 0, aims at 75.
    const double aim = pointerIn(*track()) / spanOf(*track()).length * range() + _minScrollPosition;
    // One press moves by at most a page: from 20 with a page of 10, an aim of 75 stops at 30. The
    // bounds stay in order because setPageScrollSize() refuses negative sizes.
    setScrollPosition(std::clamp(aim, _scrollPosition - pageScrollSize(), _scrollPosition + pageScrollSize()));
}

void TWScrollBar::thumbPressHandler() {
    const auto held = thumb();
    if (!held) return;
    // The distance from the thumb's start to the pointer, kept so that the thumb does not jump to
    // the pointer on the first move.
    _thumbScrollOffset = pointerIn(*this) - spanOf(*held).start;
    // While the drag lasts, the parts take no pointer events, and the lock below keeps the thumb's
    // look.
    setMouseChildren(false);
    held->setMouseStateLocked(true);
    // Listening on the stage keeps the drag going when the pointer leaves the narrow bar.
    tw::stage().addEventListener(MouseEvent::MOUSE_MOVE, {this, &TWScrollBar::handleThumbDrag});
    tw::stage().addEventListener(MouseEvent::MOUSE_UP, {this, &TWScrollBar::thumbReleaseHandler});
}

void TWScrollBar::handleThumbDrag() {
    const auto all = parts();
    if (!all || !_thumbScrollOffset || !stage()) return;
    const Span rail = spanOf(*all->track);
    const double freeLength = rail.length - spanOf(*all->thumb).length;
    // A thumb that fills the track has nowhere to go, and the division below would have no
    // divisor.
    if (freeLength <= 0) return;
    // The reverse of the placing in updateThumb(). With the track at 30, an offset of 10 and the
    // pointer at 130, the thumb has travelled 90; of 180 free, that is half the range.
    const double travelled = std::clamp(pointerIn(*this) - rail.start - *_thumbScrollOffset, 0.0, freeLength);
    setScrollPosition(travelled / freeLength * range() + _minScrollPosition);
}

void TWScrollBar::thumbReleaseHandler() {
    // An empty offset means that no thumb is held, which lets handleTargetScroll() react again.
    _thumbScrollOffset.reset();
    setMouseChildren(true);
    if (const auto held = thumb()) held->setMouseStateLocked(false);
    tw::stage().removeEventListener(MouseEvent::MOUSE_MOVE, {this, &TWScrollBar::handleThumbDrag});
    tw::stage().removeEventListener(MouseEvent::MOUSE_UP, {this, &TWScrollBar::thumbReleaseHandler});
}

Ref<TextField> TWScrollBar::targetField() const {
    return as<TextField>(scrollTarget());
}

void TWScrollBar::setScrollTarget(const Ref<DisplayObject>& target) {
    // The old target has to be released before it is replaced, because listenToTarget() works on
    // the current one.
    listenToTarget(false);
    _scrollTarget = target;
    listenToTarget(true);
}

void TWScrollBar::listenToTarget(bool listen) {
    const auto target = scrollTarget();
    if (!target) return;
    target->switchEventListener(Event::CHANGE, {this, &TWScrollBar::handleTargetChange}, listen);
    if (targetField())
        target->switchEventListener(TextEvent::TEXT_INPUT, {this, &TWScrollBar::handleTargetChange}, listen);
    // Text fields announce scrolling with an event type of their own, so the type depends on the
    // target.
    target->switchEventListener(targetField() ? TextField::SCROLL : ScrollEvent::SCROLL,
                                {this, &TWScrollBar::handleTargetScroll}, listen);
    // The bar also listens to itself, so that its own scroll events carry the position to the
    // target.
    switchEventListener(ScrollEvent::SCROLL, {this, &TWScrollBar::updateTargetScroll}, listen);
}

void TWScrollBar::update() {
    // The position is about to be read from the target, so updateTargetScroll() must not write it
    // back.
    const Raised reading(_inEdit);
    updateScrollTargetProperties();
}

void TWScrollBar::updateScrollTargetProperties() {
    if (!scrollTarget()) {
        setScrollProperties(_pageSize, _minScrollPosition, _maxScrollPosition, pageScrollSize());
        setScrollPosition(0);
    } else if (const auto field = targetField()) {
        if (isHorizontal()) {
            setScrollProperties(field->width(), 0, field->maxScrollH(), pageScrollSize());
        } else {
            // Vertical text scrolls by lines, counted from 1, and a page is a fixed number of
            // them, whatever the field's height.
            setScrollProperties(TEXT_PAGE_LINES, 1, field->maxScrollV(), pageScrollSize());
        }
        readTargetPosition();
    }
}

void TWScrollBar::readTargetPosition() {
    if (const auto field = targetField()) {
        setScrollPosition(isHorizontal() ? field->scrollH() : field->scrollV());
    } else if (const auto target = scrollTarget()) {
        setScrollPosition(spanOf(*target).length);
    }
}

void TWScrollBar::updateTargetScroll() {
    const auto field = targetField();
    if (!field || _inEdit) return;
    // Scrolling the field may make it send its scroll event; with the flag up,
    // handleTargetScroll() ignores that echo.
    const Raised writing(_inEdit);
    if (isHorizontal()) {
        field->setScrollH(_scrollPosition);
    } else {
        // Lines are whole numbers, so the fraction that a dragged thumb leaves is cut off for the
        // field, while the bar keeps it.
        field->setScrollV(toInt32(_scrollPosition));
    }
}

void TWScrollBar::handleTargetChange() {
    const Raised reading(_inEdit);
    readTargetPosition();
    updateScrollTargetProperties();
}

void TWScrollBar::handleTargetScroll() {
    // Ignores echoes of the bar's own writes and any scrolling while the thumb is held, since
    // rounding to whole lines would pull the thumb away from the pointer.
    if (_inEdit || _thumbScrollOffset || !_enabled) return;
    const Raised reading(_inEdit);
    updateScrollTargetProperties();
    readTargetPosition();
}

}  // namespace tw
