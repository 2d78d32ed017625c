#include "components/ComponentClasses.h"

#include "builder/BuilderClasses.h"
#include "components/core/TWComponentContainer.h"
#include "components/styles/TWStyleSheet.h"
#include "components/styles/TWTextFieldProperties.h"
#include "components/styles/TWTextFormat.h"
#include "runtime/object/ClassBuilder.h"

namespace tw {

void registerComponentClasses(ClassRegistry& registry) {
    registerBuilderClasses(registry);
    registerClass<TWComponent>(registry, "com.tarnwick.core::TWComponent");
    registerClass<TWComponentContainer>(registry, "com.tarnwick.core::TWComponentContainer");
    registerClass<TWTextFieldProperties>(registry, "com.tarnwick.text::TWTextFieldProperties");
    registerClass<TWTextFormat>(registry, "com.tarnwick.text::TWTextFormat");
    registerClass<TWStyleSheet>(registry, "com.tarnwick.text::TWStyleSheet");
}

}  // namespace tw
