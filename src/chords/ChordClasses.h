#pragma once

namespace tw {
class ClassRegistry;
}

namespace tw::chords {

/// Makes the chord model, and the services under it, known by name to the running program.
void registerChordClasses(ClassRegistry& registry);

}  // namespace tw::chords
