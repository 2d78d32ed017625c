#pragma once

#include "runtime/events/Event.h"
#include "runtime/object/Value.h"
#include "services/tools/IDestructor.h"
#include "treelayout/Boxes.h"
#include "treelayout/Distributors.h"

namespace tw {

class Container;
class TreeLayout;
class TreeLayoutTestShape;

/// Decides whether a node takes part in its layout, in place of the node's own switch.
class ITreeLayoutEnabler {
public:
    virtual ~ITreeLayoutEnabler() = default;
    virtual bool isLayoutEnabled(const TreeLayout& layout) = 0;
};

class EventTreeLayout : public Event {
public:
    /// Asks a component to lay itself out again.
    static constexpr std::string_view DRAW_LAYOUT = "draw_layout";

    using Event::Event;
};

/// A node of a tree of rectangles: a box, the child nodes that a distributor arranges inside it, and the targets that
/// the box is written to. It keeps no target, enabler or data object alive.
class TreeLayout : public Object, public IDestructor {
public:
    using Targets = std::vector<Ref<Object>>;

    [[nodiscard]] Ref<TreeLayout> parent() const { return _parent.lock(); }
    [[nodiscard]] std::vector<Ref<TreeLayout>> layouts() const { return _layouts; }
    void setLayouts(std::vector<Ref<TreeLayout>> layouts);

    [[nodiscard]] ITreeLayoutBox* box() const { return _box.get(); }
    void setBox(Ref<ITreeLayoutBox> box) { _box = std::move(box); }
    [[nodiscard]] ITreeLayoutDistributor* distributor() const { return _distributor.get(); }
    void setDistributor(Ref<ITreeLayoutDistributor> distributor) { _distributor = std::move(distributor); }
    /// Those of the children, null ones included.
    [[nodiscard]] std::vector<ITreeLayoutBox*> boxes() const;
    [[nodiscard]] std::vector<ITreeLayoutDistributor*> distributors() const;

    /// An entry is null when its target is empty or has died; building the node then fails.
    [[nodiscard]] Targets targets() const;
    void setTargets(const Targets& targets) { _targets.assign(targets.begin(), targets.end()); }

    /// The enabler's answer, or without one the node's own switch.
    [[nodiscard]] bool enabled() const;
    void setEnabled(bool enabled);
    [[nodiscard]] Ref<ITreeLayoutEnabler> enabler() const { return _enabler.lock(); }
    void setEnabler(const Ref<ITreeLayoutEnabler>& enabler) { _enabler = enabler; }

    /// Empty when the node has none.
    [[nodiscard]] const std::string& id() const { return _id; }
    void setId(std::string id) { _id = std::move(id); }
    /// Free data for the enabler.
    [[nodiscard]] Value data() const;
    void setData(const Value& data);
    /// A relative node is the origin of the coordinates of its descendants' targets.
    [[nodiscard]] bool relative() const { return _relative; }
    void setRelative(bool relative) { _relative = relative; }

    /// This node or the first below it, depth first; null when there is none.
    [[nodiscard]] Ref<TreeLayout> getLayoutById(std::string_view id);
    /// Puts a layout in the place of the node of that id, if there is one and it has a parent.
    void replaceLayoutById(std::string_view id, const Ref<TreeLayout>& layout);

    /// Offers the box a size, then builds.
    void inscribe(int width, int height);
    /// Arranges and builds the children, then writes the box into the targets. A disabled node does nothing.
    void build();

    /// Whether the nodes have outlines, which all lie in `testContainer()` for whoever wants to show them.
    [[nodiscard]] bool test() const { return _test != nullptr; }
    void setTest(bool test);
    [[nodiscard]] Ref<Container> testContainer() const;

    /// The subtree, a line for each node.
    [[nodiscard]] std::string toString() const override { return dump(0); }

    /// Tears down the subtree and its targets, but leaves the targets where they are.
    void destructor() override;

private:
    void applyToTargets();
    void removeOutline();
    [[nodiscard]] std::string dump(std::size_t depth) const;

    Weak<TreeLayout> _parent;
    std::vector<Ref<TreeLayout>> _layouts;
    Ref<ITreeLayoutBox> _box;
    Ref<ITreeLayoutDistributor> _distributor;
    std::vector<Weak<Object>> _targets;
    bool _enabled = true;
    Weak<ITreeLayoutEnabler> _enabler;
    std::string _id;
    Value _data;
    Weak<Object> _dataObject;
    bool _relative = false;
    Ref<TreeLayoutTestShape> _test;
    Ref<Container> _testContainer;
};

}  // namespace tw
