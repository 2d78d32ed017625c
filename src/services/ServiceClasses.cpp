/*
 * Enters the locale and resolution service classes in a registry, each under a package-qualified
 * name.
 */
#include "services/ServiceClasses.h"

#include "runtime/object/ClassBuilder.h"
#include "services/locale/NormLang.h"
#include "services/resolution/Resolution.h"
#include "services/resolution/ResolutionAlignment.h"

namespace tw {

void registerServiceClasses(ClassRegistry& registry) {
    // Scripts and documents use the string, so it must stay the same when the C++ class is
    // renamed.
    registerClass<LangTable>(registry, "com.tarnwick.locale::LangTable");
    registerClass<Resolution>(registry, "com.tarnwick.resolution::Resolution");
    registerClass<ResolutionInstance>(registry, "com.tarnwick.resolution::ResolutionInstance");
    registerClass<ResolutionAlignment>(registry, "com.tarnwick.resolution::ResolutionAlignment");
}

}  // namespace tw
