#pragma once

#include <array>

#include "runtime/object/Value.h"
#include "services/tools/IDestructor.h"

namespace tw {

class IViewNavigator;

/// Whether a view is torn down once a change has hidden it.
enum class ViewDestructionPolicy { Auto, Never };
constexpr auto namesOf(ViewDestructionPolicy) {
    return std::array{"auto", "never"};
}

/// What a display object offers to take part in navigation. Any other can be shown too, and is never torn down.
class IView : public IDestructor {
public:
    /// The view was made or is returned to, or its navigator has a new size.
    virtual void resize() = 0;
    /// The navigator owns the view, so the view holds it weakly.
    [[nodiscard]] virtual Ref<IViewNavigator> navigator() const = 0;
    virtual void setNavigator(Weak<IViewNavigator> navigator) = 0;
    [[nodiscard]] virtual Value context() const = 0;
    virtual void setContext(const Value& context) = 0;
    /// What the view leaves behind when it is popped.
    [[nodiscard]] virtual Value viewReturnObject() const = 0;
    [[nodiscard]] virtual ViewDestructionPolicy destructionPolicy() const = 0;
    virtual void setDestructionPolicy(ViewDestructionPolicy policy) = 0;
};

}  // namespace tw
