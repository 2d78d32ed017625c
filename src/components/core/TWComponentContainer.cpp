/*
 * Keeps an index of children by name beside the display list and runs nested containers through
 * it. Adding goes through `addChildAt`, which first takes out a child of the same name and then
 * records the new one; removing by index goes through `removeChild`, which drops the record.
 * Initialising, drawing and searching by name reach nested containers through `nestedContainers`,
 * which reads the index and not the display list, so a container without a name is not reached.
 */
#include "components/core/TWComponentContainer.h"

#include "runtime/object/ClassBuilder.h"
#include "runtime/object/Error.h"
#include "treelayout/XMLTreeLayout.h"

namespace tw {

void TWComponentContainer::describe(ClassBuilder<TWComponentContainer>& type) {
    type.extends<TWComponent>();
    type.property("elements", &TWComponentContainer::elements, &TWComponentContainer::setElements);
    type.property("enabled", &TWComponentContainer::enabled, &TWComponentContainer::setEnabled);
    type.property("initialized", &TWComponentContainer::initialized);
    type.method("initialize", &TWComponentContainer::initialize);
    type.method("initializeChildren", &TWComponentContainer::initializeChildren);
    type.method("moveChildToIndex", &TWComponentContainer::moveChildToIndex);
    type.method("moveChildToFront", &TWComponentContainer::moveChildToFront);
    type.method("moveChildToBack", &TWComponentContainer::moveChildToBack);
    type.method("getElementByName", &TWComponentContainer::getElementByName);
}

void TWComponentContainer::initialize() {
    buildLayout();
    // Set whether or not a layout could be built.
    _initialized = true;
}

void TWComponentContainer::buildLayout() {
    attempt([this] {
        // The new layout is already in `_layout` when its `build` runs, so whatever the build
        // calls on this container meets the new one.
        _layout = XMLTreeLayout::createByContext(*this);
        _layout->build();
    });
}

void TWComponentContainer::initializeChildren() {
    for (const auto& container : nestedContainers()) container->initialize();
}

void TWComponentContainer::draw() {
    TWComponent::draw();
    for (const auto& container : nestedContainers()) container->draw();
    // The nested containers are drawn before the layout is fitted. The qualified call runs the
    // base version even if a subclass overrides `drawLayout`.
    TWComponent::drawLayout();
}

void TWComponentContainer::destructor() {
    TWComponent::destructor();
    // The base teardown removes the children through `removeChild`, which still uses the index, so
    // the index is cleared last. This also drops elements set by `setElements` that were never
    // children.
    _elements.clear();
}

Ref<DisplayObject> TWComponentContainer::addChild(Ref<DisplayObject> child) {
    // The namesake can be the child itself; adding it again then keeps its place.
    const auto replaced = namesakeOf(child);
    // A child that is here already leaves its place before it takes the top one, so the top is one lower.
    const bool present = child && child->parent() == this;
    // With three children and no namesake, a child already here goes to index 2 and a new one to
    // index 3.
    const int top = present ? numChildren() - 1 : numChildren();
    return TWComponentContainer::addChildAt(std::move(child), replaced ? getChildIndex(*replaced) : top);
}

Ref<DisplayObject> TWComponentContainer::addChildAt(Ref<DisplayObject> child, int index) {
    if (const auto replaced = namesakeOf(child)) TWComponent::removeChildAt(getChildIndex(*replaced));
    TWComponent::addChildAt(child, index);
    // Recorded only if the child really ended up here. Children without a name are shown but not
    // indexed.
    if (child->parent() == this && !child->name().empty()) _elements[child->name()] = child;
    return child;
}

Ref<DisplayObject> TWComponentContainer::removeChild(Ref<DisplayObject> child) {
    if (child && child->parent() == this) _elements.erase(child->name());
    return TWComponent::removeChild(std::move(child));
}

Ref<DisplayObject> TWComponentContainer::removeChildAt(int index) {
    // Goes through `removeChild` so that the name is dropped from the index as well.
    return TWComponentContainer::removeChild(getChildAt(index));
}

void TWComponentContainer::moveChildToIndex(const Ref<DisplayObject>& child, int index) {
    // This is a swap, not a shift: moving a to index 2 in a, b, c gives c, b, a. A child whose
    // name is not registered stays where it is.
    if (namesakeOf(child)) swapChildren(*child, *getChildAt(index));
}

Ref<DisplayObject> TWComponentContainer::getElementByName(std::string_view name) const {
    // Own elements win over nested ones. Nested containers are searched in the order of their
    // names, each to its full depth before the next.
    if (const auto own = _elements.find(name); own != _elements.end()) return own->second;
    for (const auto& container : nestedContainers()) {
        if (auto found = container->getElementByName(name)) return found;
    }
    return nullptr;
}

Ref<DisplayObject> TWComponentContainer::namesakeOf(const Ref<DisplayObject>& child) const {
    // Being in the index is not enough, since `setElements` can name objects that are not children
    // here; the display list has the last word.
    return child && _elements.contains(child->name()) ? getChildByName(child->name()) : nullptr;
}

// Returns a separate list that holds its own references, so callers may add or remove elements
// while they walk through it.
std::vector<Ref<TWComponentContainer>> TWComponentContainer::nestedContainers() const {
    std::vector<Ref<TWComponentContainer>> containers;
    for (const auto& [name, element] : _elements) {
        if (auto container = as<TWComponentContainer>(element)) containers.push_back(std::move(container));
    }
    return containers;
}

}  // namespace tw
