/*
 * Holds one view that can be destroyed and later made again from its remembered class, with the
 * same navigator, context and properties.
 */
#include "controls/views/ViewReference.h"

#include "controls/views/IView.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/object/Class.h"
#include "runtime/object/Error.h"

namespace tw {
namespace {

Ref<DisplayObject> asDisplayObject(const Value& view) {
    auto object = view.as<DisplayObject>();
    if (!object) throw Error("A view must be a display object, which " + view.toString() + " is not");
    return object;
}

}  // namespace

// A ready-made object is taken as it is; navigator, context and props go only into instances that
// are made here.
ViewReference::ViewReference(Weak<IViewNavigator> navigator, const Value& view, NamedValues props, Value context)
    : _navigator(std::move(navigator)), _props(std::move(props)), _context(std::move(context)), _class(view.asClass()) {
    _instance = _class ? createInstance() : asDisplayObject(view);
    if (!_class) _class = _instance->classOf();
}

Ref<DisplayObject> ViewReference::instance() {
    if (!_instance) _instance = createInstance();
    return _instance;
}

void ViewReference::destroyInstance() {
    // The member is cleared before the teardown runs, so code called from there no longer finds
    // the view through `holds`.
    if (const auto view = as<IView>(std::exchange(_instance, nullptr))) view->destructor();
}

Ref<DisplayObject> ViewReference::createInstance() const {
    auto object = asDisplayObject(_class->create());
    if (const auto view = as<IView>(object)) {
        view->setNavigator(_navigator);
        view->setContext(_context);
        view->resize();
    }
    // Properties come after the view's own setup, so they win over it. Names that the object lacks
    // are skipped.
    for (const auto& [name, value] : _props) {
        if (object->hasMember(name)) object->writeMember(name, value);
    }
    return object;
}

}  // namespace tw
