#pragma once

#include "runtime/object/Value.h"

namespace tw {

class DisplayObject;
class IViewNavigator;

/// One entry of a navigator's stack: a view, and all that it takes to make that view again.
class ViewReference {
public:
    /// A class is instantiated at once. Throws for anything but a display object or a class of them.
    ViewReference(Weak<IViewNavigator> navigator, const Value& view, NamedValues props, Value context);

    /// A new one when the last was destroyed.
    [[nodiscard]] Ref<DisplayObject> instance();
    [[nodiscard]] bool holds(const Ref<DisplayObject>& view) const { return view && view == _instance; }
    /// Forgets the instance, and tears it down if it is an `IView`.
    void destroyInstance();

    [[nodiscard]] const NamedValues& viewProps() const { return _props; }
    [[nodiscard]] const ClassRef& viewClass() const { return _class; }
    [[nodiscard]] const Value& context() const { return _context; }

private:
    [[nodiscard]] Ref<DisplayObject> createInstance() const;

    Weak<IViewNavigator> _navigator;
    Ref<DisplayObject> _instance;
    NamedValues _props;
    Value _context;
    ClassRef _class;
};

}  // namespace tw
