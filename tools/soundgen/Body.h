#pragma once

#include "tools/soundgen/Signal.h"

namespace tw::tools {

/// The sound that the body of a large flat-top guitar radiates when this force drives its bridge.
[[nodiscard]] Signal radiate(const Signal& bridgeForce);

}  // namespace tw::tools
