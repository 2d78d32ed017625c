#pragma once

#include <vector>

#include "tools/chordgen/Documents.h"

namespace tw::tools {

/// The 204 chord documents in the order of their ids, then the notes document; the same bytes on every platform.
[[nodiscard]] std::vector<Document> generateLibrary();

}  // namespace tw::tools
