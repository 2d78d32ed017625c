#pragma once

namespace tw {

class ClassRegistry;

/// Makes the services that scripts and documents reach by name known to the running program.
void registerServiceClasses(ClassRegistry& registry);

}  // namespace tw
