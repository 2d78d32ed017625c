/*
 * Adds the builder's two classes to the registry under their qualified names, once
 * registerServiceClasses has entered the classes of the layers below.
 */
#include "builder/BuilderClasses.h"

#include "builder/ControlsConfigurator.h"
#include "builder/ObjectBuilder.h"
#include "runtime/object/ClassBuilder.h"
#include "services/ServiceClasses.h"

namespace tw {

void registerBuilderClasses(ClassRegistry& registry) {
    registerServiceClasses(registry);
    registerClass<ObjectBuilder>(registry, "com.tarnwick.builder::ObjectBuilder");
    registerClass<ControlsConfiguratorObject>(registry, "com.tarnwick.configs::ControlsConfigurator");
}

}  // namespace tw
