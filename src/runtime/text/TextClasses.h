#pragma once

namespace tw {

class ClassRegistry;

/// Registers the classes of "runtime.text". Those of the display tree come first.
void registerTextClasses(ClassRegistry& classes);

}  // namespace tw
