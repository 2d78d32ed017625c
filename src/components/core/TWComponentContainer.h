#pragma once

#include "components/core/TWComponent.h"

namespace tw {

/// Display objects by name.
using Elements = std::map<std::string, Ref<DisplayObject>, std::less<>>;

class ITWComponentContainer {
public:
    virtual ~ITWComponentContainer() = default;

    virtual void initialize() = 0;
    virtual void initializeChildren() = 0;
    [[nodiscard]] virtual const Elements& elements() const = 0;
    virtual void setElements(Elements elements) = 0;
    [[nodiscard]] virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
};

/// A component that keeps its children in `elements` under the names that they had when they were added. A child whose
/// name is taken replaces the earlier one, which is not torn down.
class TWComponentContainer : public TWComponent, public ITWComponentContainer {
public:
    static void describe(ClassBuilder<TWComponentContainer>& type);

    /// Builds the layout (`buildLayout`), and counts the container as initialised from then on.
    void initialize() override;
    /// Initialises the elements that are containers of this kind.
    void initializeChildren() override;
    [[nodiscard]] bool initialized() const { return _initialized; }
    /// Draws the elements that are containers of this kind, then fits the layout.
    void draw() override;
    void destructor() override;

    /// A child that replaces another takes its place in the stacking order.
    Ref<DisplayObject> addChild(Ref<DisplayObject> child) override;
    /// The index counts after any child of the same name has gone.
    Ref<DisplayObject> addChildAt(Ref<DisplayObject> child, int index) override;
    Ref<DisplayObject> removeChild(Ref<DisplayObject> child) override;
    Ref<DisplayObject> removeChildAt(int index) override;

    /// A registered child exchanges places with the one at the index, at the front or at the back.
    void moveChildToIndex(const Ref<DisplayObject>& child, int index);
    void moveChildToFront(const Ref<DisplayObject>& child) { moveChildToIndex(child, numChildren() - 1); }
    void moveChildToBack(const Ref<DisplayObject>& child) { moveChildToIndex(child, 0); }

    /// Searches the containers among the elements too; null when there is none.
    [[nodiscard]] Ref<DisplayObject> getElementByName(std::string_view name) const;
    const Elements& elements() const override { return _elements; }
    void setElements(Elements elements) override { _elements = std::move(elements); }

    /// A plain flag here.
    bool enabled() const override { return _enabled; }
    void setEnabled(bool enabled) override { _enabled = enabled; }

protected:
    /// Builds the layout that the layout document has for this container, in place of any before, so that it takes in
    /// the children that show at this moment. Having none, or a faulty one, is no error.
    void buildLayout();

    bool _enabled = true;
    bool _initialized = false;
    Elements _elements;

private:
    /// The display child that holds the registered name of this one; null when there is none.
    [[nodiscard]] Ref<DisplayObject> namesakeOf(const Ref<DisplayObject>& child) const;
    [[nodiscard]] std::vector<Ref<TWComponentContainer>> nestedContainers() const;
};

}  // namespace tw
