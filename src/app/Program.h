#pragma once

#include "runtime/object/EnumNames.h"
#include "runtime/object/Object.h"

namespace tw {
class ClassRegistry;
}

namespace tw::app {

class Application;

/// The editions. `nameOf` gives the application id.
enum class EditionId { Varolin, Quintabel };
constexpr auto namesOf(EditionId) {
    return std::array{"varolin", "quintabel"};
}

/// Makes the application's classes, and those of every layer below, known to the running program.
void registerAppClasses(ClassRegistry& registry);

/// Puts an edition on the stage of a fresh program, where it waits for the first activation.
Ref<Application> startEdition(EditionId edition);

}  // namespace tw::app
