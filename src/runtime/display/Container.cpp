/*
 * Keeps the ordered list of children in step with each child's parent pointer, and tells objects
 * when they join or leave the stage. Adding links the child first and announces it afterwards;
 * removing announces while the child is still in its place, and unlinks it last. Listeners run in
 * the middle of both and may rearrange the tree, so the code looks again at where things stand
 * after calling them.
 */
#include "runtime/display/Container.h"

#include <algorithm>
#include <utility>

#include "runtime/display/InputRouter.h"
#include "runtime/object/ClassBuilder.h"
#include "runtime/object/Error.h"
#include "runtime/time/Loop.h"

namespace tw {
namespace {

DisplayObject& required(const Ref<DisplayObject>& child) {
    if (!child) throw Error("A child must not be null");
    return *child;
}

}  // namespace

Container::~Container() {
    // Children may outlive the container through other references, and would be left with a
    // dangling parent.
    for (const auto& child : _children) child->_parent = nullptr;
}

void Container::describe(ClassBuilder<Container>& type) {
    type.extends<DisplayObject>();
    type.property("numChildren", &Container::numChildren);
    type.property("mouseChildren", &Container::mouseChildren, &Container::setMouseChildren);
    type.property("buttonMode", &Container::buttonMode, &Container::setButtonMode);
    type.property("useHandCursor", &Container::useHandCursor, &Container::setUseHandCursor);
    type.method("addChild", &Container::addChild);
    type.method("addChildAt", &Container::addChildAt);
    type.method("removeChild", &Container::removeChild);
    type.method("removeChildAt", &Container::removeChildAt);
    type.method("removeChildren", &Container::removeChildren);
    type.method("getChildAt", &Container::getChildAt);
    type.method("getChildByName", &Container::getChildByName);
    type.method("getChildIndex", &Container::getChildIndex);
    type.method("setChildIndex", &Container::setChildIndex);
    type.method("swapChildren", &Container::swapChildren);
    type.method("contains", &Container::contains);
    type.method("startDrag", &Container::startDrag, {false, nullptr});
    type.method("stopDrag", &Container::stopDrag);
}

Ref<DisplayObject> Container::addChild(Ref<DisplayObject> child) {
    insert(child, numChildren());
    return child;
}

Ref<DisplayObject> Container::addChildAt(Ref<DisplayObject> child, int index) {
    checkIndex(index, numChildren() + 1);
    insert(child, index);
    return child;
}

Ref<DisplayObject> Container::removeChild(Ref<DisplayObject> child) {
    return Container::removeChildAt(getChildIndex(required(child)));
}

Ref<DisplayObject> Container::removeChildAt(int index) {
    auto child = getChildAt(index);
    detach(child);
    return child;
}

void Container::removeChildren() {
    // Goes down from the top and copes with listeners that remove more: if two others vanish along
    // with the last of five, the count goes from 5 to 2. It falls at each step, so the loop ends
    // even if listeners add children.
    for (int count = numChildren(); count > 0; count = std::min(count - 1, numChildren())) removeChildAt(count - 1);
}

Ref<DisplayObject> Container::getChildAt(int index) const {
    checkIndex(index, numChildren());
    return _children[index];
}

Ref<DisplayObject> Container::getChildByName(std::string_view name) const {
    const auto found = std::ranges::find_if(_children, [name](const auto& child) { return child->name() == name; });
    return found == _children.end() ? nullptr : *found;
}

int Container::getChildIndex(const DisplayObject& child) const {
    const auto found = std::ranges::find_if(_children, [&](const auto& other) { return other.get() == &child; });
    if (found == _children.end()) throw Error(child.toString() + " is not a child of " + toString());
    return static_cast<int>(found - _children.begin());
}

void Container::setChildIndex(const DisplayObject& child, int index) {
    const int from = getChildIndex(child);
    auto moved = _children[from];
    // Unlike in addChildAt, the count itself is out of range, because the child already takes up
    // one place.
    checkIndex(index, numChildren());
    if (index == from) return;
    _children.erase(_children.begin() + from);
    // The index is the final place, counted without the child: moving A to 2 in A, B, C leaves B,
    // C, then gives B, C, A.
    _children.insert(_children.begin() + index, moved);
    moved->markMoved();
}

void Container::swapChildren(const DisplayObject& first, const DisplayObject& second) {
    // Both lookups come before any change, so an object that is no child throws and leaves the
    // order as it was.
    auto& one = _children[getChildIndex(first)];
    auto& other = _children[getChildIndex(second)];
    one->markMoved();
    other->markMoved();
    std::swap(one, other);
}

bool Container::contains(const DisplayObject& object) const {
    return object.isWithin(*this);
}

void Container::startDrag(bool lockCenter, const std::optional<Rect>& limits) {
    // The pointer is taken into the parent's coordinates, in which the object's own position is
    // given.
    const Point pointer = parent() ? parent()->globalToLocal(input().pointer()) : input().pointer();
    // The offset is position minus pointer: an object at (50, 40) grabbed at (60, 45) gets (-10,
    // -5). With a locked centre it is zero. A drag already under way is replaced, as there is only
    // one.
    input()._drag = {share(*this), lockCenter ? Point{} : Point{x(), y()} - pointer, limits};
    input().followDrag();
}

void Container::stopDrag() {
    // Does nothing while another object is being dragged, so that drag goes on.
    if (input()._drag.object.lock().get() == this) input()._drag = {};
}

std::optional<Cursor> Container::pointerCursor() const {
    if (!_buttonMode) return std::nullopt;
    return _useHandCursor ? Cursor::Hand : Cursor::Arrow;
}

void Container::checkIndex(int index, int count) const {
    if (index < 0 || index >= count) {
        throw Error("The child index " + std::to_string(index) + " is out of range for " + toString());
    }
}

void Container::insert(const Ref<DisplayObject>& child, int index) {
    // Adding a present child only moves it. The index may equal the count, as when addChild is
    // called again, and is then lowered to the last place.
    if (required(child)._parent == this) return setChildIndex(*child, std::min(index, numChildren() - 1));
    if (as<Stage>(child)) throw Error("The stage can't be a child");
    // Keeps this container alive, since a listener may drop the last other reference to it.
    const auto self = weak_from_this().lock();
    // A child that contains this container is not detached, so the error below leaves it where it
    // was. The test is repeated there because listeners to the removal may have moved this
    // container into the child.
    if (child->_parent && !isWithin(*child)) child->_parent->detach(child);
    if (isWithin(*child)) throw Error(child->toString() + " can't be a child of itself or of one of its descendants");
    // A listener to the removal may have found it yet another parent.
    if (child->_parent) child->_parent->unlink(*child);

    // The index was checked before the listeners ran, and they may have removed children since.
    _children.insert(_children.begin() + std::min(index, numChildren()), child);
    child->_parent = this;
    child->markMoved();
    // Passes on what this container has been told itself, not whether it is on a stage. If its own
    // announcement is still to come, that one will reach the child as well.
    announce(child, _announcedOnStage);
}

void Container::detach(const Ref<DisplayObject>& child) {
    // The child is being removed already and a listener has asked again: it is unlinked at once,
    // without a second round of events.
    if (child->_leaving) return unlink(*child);
    const auto self = weak_from_this().lock();
    // Only unlink() clears this mark, so finding it unset further down means that a listener has
    // completed the removal.
    child->_leaving = true;
    // Focus is given up while the child is still in the tree, before it hears of its removal.
    if (Stage* top = stage(); top && top->focus() && top->focus()->isWithin(*child)) {
        loop().guard([top] { top->setFocus(nullptr); });
    }
    if (child->_leaving) announce(child, false);
    // Unless a listener has removed it already, and perhaps put it somewhere again.
    if (child->_leaving) {
        unlink(*child);
    } else if (!child->stage()) {
        // Unlinking announces nothing by itself. A child removed during the change of focus still
        // has to be told, unless it is on a stage again; one that has heard already is passed
        // over.
        announce(child, false);
    }
}

void Container::unlink(DisplayObject& child) {
    child.markDirty();
    // Hands the area where the child was last drawn to this container, and leaves the child with
    // none to hand over to a later parent.
    _vacatedArea = _vacatedArea.united(std::exchange(child._drawnArea, {}));
    child._parent = nullptr;
    child._leaving = false;
    // Comes last, since the list may hold the last reference to the child. The lookup goes by
    // identity, so it works although the parent is already cleared.
    _children.erase(_children.begin() + getChildIndex(child));
}

// Listeners may rearrange the tree meanwhile; the flag sees to it that each object hears of each change once.
void Container::announce(const Ref<DisplayObject>& object, bool onStage) {
    if (object->_announcedOnStage == onStage || (onStage && !object->stage())) return;
    // Set before the event goes out, so that a nested call for the same change returns at once.
    object->_announcedOnStage = onStage;
    loop().guard([&] { object->dispatchEvent(Event(onStage ? ADDED_TO_STAGE : REMOVED_FROM_STAGE)); });
    for (const auto& child : std::vector(object->childList())) {
        // Passes over children that a listener has moved away, and goes no deeper once the object
        // itself has been told the opposite.
        if (child->_parent == object.get() && object->_announcedOnStage == onStage) announce(child, onStage);
    }
}

}  // namespace tw
