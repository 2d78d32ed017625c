#include "components/ComponentClasses.h"

#include "builder/BuilderClasses.h"
#include "components/core/TWComponentContainer.h"
#include "runtime/object/ClassBuilder.h"

namespace tw {

void registerComponentClasses(ClassRegistry& registry) {
    registerBuilderClasses(registry);
    registerClass<TWComponent>(registry, "com.tarnwick.core::TWComponent");
    registerClass<TWComponentContainer>(registry, "com.tarnwick.core::TWComponentContainer");
}

}  // namespace tw
