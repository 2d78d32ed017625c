#pragma once

namespace tw {

class ClassRegistry;

/// Registers the controls, and the classes of the layers below.
void registerControlClasses(ClassRegistry& registry);

}  // namespace tw
