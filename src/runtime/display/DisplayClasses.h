#pragma once

namespace tw {

class ClassRegistry;

/// Registers the classes of the display tree, as "runtime.display::Name".
void registerDisplayClasses(ClassRegistry& classes);

}  // namespace tw
