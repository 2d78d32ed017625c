#pragma once

#include <string>

#include "runtime/object/Bytes.h"

namespace tw {

/// A package whose manifest has these class definitions. They can use the files "red.svg", a red square, "dot.png", two
/// green pixels side by side, and "tone.ogg", whose bytes are the text "not really a sound".
[[nodiscard]] Bytes packageOf(const std::string& definitions);

}  // namespace tw
