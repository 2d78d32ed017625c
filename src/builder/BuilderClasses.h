#pragma once

namespace tw {

class ClassRegistry;

/// Makes the builder, which scripts reach by the word "builder", and the layers below known to the running program.
void registerBuilderClasses(ClassRegistry& registry);

}  // namespace tw
