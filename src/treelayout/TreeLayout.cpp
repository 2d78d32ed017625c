/*
 * Runs a layout tree from the top down. `inscribe` offers a size to a node's box; `build` then has
 * the distributor size the children's boxes, builds each child and last writes the node's own
 * rectangle to its targets. Boxes lie relative to their parents, so the writing adds up the places
 * of the nodes above. The outline shown in test mode is one more target and follows the box by the
 * same path.
 */
#include "treelayout/TreeLayout.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "runtime/display/Container.h"
#include "runtime/object/Error.h"
#include "runtime/object/Numbers.h"
#include "treelayout/TreeLayoutTestShape.h"

namespace tw {
namespace {

using Layouts = std::vector<Ref<TreeLayout>>;

/// The layouts that take part now. Asking runs their enablers.
Layouts enabledOf(const Layouts& layouts) {
    Layouts taking;
    std::ranges::copy_if(layouts, std::back_inserter(taking), [](const auto& layout) { return layout->enabled(); });
    return taking;
}

/// The boxes of those layouts that have one. Read after the enablers have run: one may tear a node down, box and all.
ITreeLayoutDistributor::Boxes boxesOf(const Layouts& layouts) {
    ITreeLayoutDistributor::Boxes boxes;
    for (const auto& layout : layouts) {
        if (const auto box = layout->box()) boxes.push_back(box);
    }
    return boxes;
}

}  // namespace

void TreeLayout::setLayouts(std::vector<Ref<TreeLayout>> layouts) {
    // Old children are let go before the new ones are joined, so a child that is in both lists
    // ends up with its parent set.
    for (const auto& child : _layouts) {
        child->_parent.reset();
        child->setTest(false);
    }
    _layouts = std::move(layouts);
    for (const auto& child : _layouts) {
        child->_parent = share(*this);
        child->setTest(test());
    }
}

std::vector<ITreeLayoutBox*> TreeLayout::boxes() const {
    std::vector<ITreeLayoutBox*> boxes;
    for (const auto& child : _layouts) boxes.push_back(child->box());
    return boxes;
}

std::vector<ITreeLayoutDistributor*> TreeLayout::distributors() const {
    std::vector<ITreeLayoutDistributor*> distributors;
    for (const auto& child : _layouts) distributors.push_back(child->distributor());
    return distributors;
}

TreeLayout::Targets TreeLayout::targets() const {
    Targets targets;
    // A target that is gone stays in the list as null, which `applyToTargets` reports as an error.
    for (const auto& target : _targets) targets.push_back(target.lock());
    return targets;
}

bool TreeLayout::enabled() const {
    const auto judge = enabler();
    return judge ? judge->isLayoutEnabled(*this) : _enabled;
}

void TreeLayout::setEnabled(bool enabled) {
    _enabled = enabled;
    if (_test) _test->setVisible(this->enabled());
}

Value TreeLayout::data() const {
    return _data.isNone() ? Value(_dataObject.lock()) : _data;
}

void TreeLayout::setData(const Value& data) {
    // The data is often the component that owns this tree.
    _dataObject = data.object();
    // An object goes only into `_dataObject`, which doesn't keep it alive; otherwise the tree and
    // its owner could hold each other for ever.
    _data = data.object() ? Value() : data;
}

Ref<TreeLayout> TreeLayout::getLayoutById(std::string_view id) {
    if (id.empty()) return nullptr;
    // Of nodes with the same id the first one wins, depth first and a node before its children.
    if (id == _id) return share(*this);
    for (const auto& child : _layouts) {
        if (auto found = child->getLayoutById(id)) return found;
    }
    return nullptr;
}

void TreeLayout::replaceLayoutById(std::string_view id, const Ref<TreeLayout>& layout) {
    const auto found = getLayoutById(id);
    const auto parent = found ? found->parent() : nullptr;
    // An unknown id or a node without a parent is passed over in silence, even when `layout` is
    // null.
    if (!parent) return;
    if (!layout) throw Error("There is no layout to put in the place of " + std::string(id));
    auto siblings = parent->layouts();
    std::ranges::replace(siblings, found, layout);
    parent->setLayouts(std::move(siblings));
}

void TreeLayout::inscribe(int width, int height) {
    if (_box) _box->inscribe(width, height);
    build();
}

void TreeLayout::build() {
    // Enablers and targets run code of their own, which may tear this tree down, so its parts are held meanwhile.
    const auto self = share(*this);
    if (!enabled()) return;
    const auto children = _layouts;
    const auto box = _box;
    const auto distributor = _distributor;
    if (box && distributor) distributor->distribute(*box, boxesOf(enabledOf(children)));
    // Has to follow the distribution, since each child shares out the size it has just been given.
    // A disabled child got no room above and stops at once in its own `build`.
    for (const auto& child : children) child->build();
    applyToTargets();
}

void TreeLayout::applyToTargets() {
    const auto box = _box;
    if (!box || _targets.empty()) return;
    double offsetX = 0;
    double offsetY = 0;
    // With the parent's box at 20 and the grandparent's at 10, the offset is 30. If the
    // grandparent is relative, the climb ends before it and the offset is 20.
    for (auto above = parent(); above && !above->_relative; above = above->parent()) {
        if (!above->_box) continue;
        offsetX += above->_box->getX();
        offsetY += above->_box->getY();
    }
    for (const auto& target : targets()) {
        if (!target) throw Error("A target of the layout node " + (_id.empty() ? box->toString() : _id) + " is empty");
        box->apply(*target, toInt32(offsetX), toInt32(offsetY));
    }
}

void TreeLayout::setTest(bool test) {
    if (!test) {
        removeOutline();
    } else {
        if (!_test) {
            _testContainer = testContainer();
            _testContainer->setMouseEnabled(false);
            _testContainer->setMouseChildren(false);
            _test = make<TreeLayoutTestShape>(_testContainer);
            _test->create();
            _test->setVisible(enabled());
        }
        if (std::ranges::count(targets(), _test.get(), &Ref<Object>::get) == 0) _targets.emplace_back(_test);
    }
    for (const auto& child : _layouts) child->setTest(test);
}

void TreeLayout::removeOutline() {
    if (!_test) return;
    std::erase_if(_targets, [this](const auto& target) { return target.lock() == _test; });
    // `_test` is emptied before `destroy` runs, so a call back into here ends at the first check.
    // The targets are searched earlier because they are compared with `_test`.
    std::exchange(_test, nullptr)->destroy();
    _testContainer.reset();
}

Ref<Container> TreeLayout::testContainer() const {
    if (_testContainer) return _testContainer;
    // `setTest` handles a node before its children, so children that are switched on from above
    // find its container here and share it.
    return parent() ? parent()->testContainer() : make<Container>();
}

std::string TreeLayout::dump(std::size_t depth) const {
    auto text = std::string(4 * depth, ' ') + "[TreeLayout";
    if (!_id.empty()) text += " " + _id;
    if (_box) text += " " + _box->toString();
    if (_distributor) text += " " + _distributor->toString();
    text += "]\n";
    for (const auto& child : _layouts) text += child->dump(depth + 1);
    return text;
}

void TreeLayout::destructor() {
    const auto self = share(*this);
    setData({});
    // The list is emptied before the calls, so a target that calls back finds nothing to tear down
    // twice.
    for (const auto& target : std::exchange(_targets, {})) {
        if (const auto destructible = as<IDestructor>(target.lock())) destructible->destructor();
    }
    for (const auto& child : std::exchange(_layouts, {})) child->destructor();
    _enabler.reset();
    _distributor.reset();
    _box.reset();
    _parent.reset();
    removeOutline();
}

}  // namespace tw
