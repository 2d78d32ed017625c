#pragma once

#include "tools/soundgen/Note.h"
#include "tools/soundgen/Signal.h"

namespace tw::tools {

/// The note picked on a steel-string acoustic guitar and left to ring until it is silent. All notes are equally loud,
/// with room for three strums to overlap at unit gain, and a note always gives the same samples.
[[nodiscard]] Signal pluck(const Note& note);

}  // namespace tw::tools
