/*
 * Registers the service classes first, then AbstractDataManager, the one class that this function
 * adds to the registry itself.
 */
#include "chords/ChordClasses.h"

#include "chords/AbstractDataManager.h"
#include "runtime/object/ClassBuilder.h"
#include "services/ServiceClasses.h"

namespace tw::chords {

void registerChordClasses(ClassRegistry& registry) {
    registerServiceClasses(registry);
    registerClass<AbstractDataManager>(registry, "com.tarnwick.data.managers::AbstractDataManager");
}

}  // namespace tw::chords
