#pragma once

namespace tw {

class ClassRegistry;

/// Makes the components, skins and styles, and the layers below, known to the running program.
void registerComponentClasses(ClassRegistry& registry);

}  // namespace tw
