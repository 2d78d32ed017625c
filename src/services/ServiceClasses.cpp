#include "services/ServiceClasses.h"

#include "runtime/object/ClassBuilder.h"

namespace tw {

void registerServiceClasses([[maybe_unused]] ClassRegistry& registry) {}

}  // namespace tw
