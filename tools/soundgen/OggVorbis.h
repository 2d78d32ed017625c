#pragma once

#include <cstdint>
#include <string>

#include "tools/soundgen/Signal.h"

namespace tw::tools {

/// The bytes of an Ogg Vorbis file whose stream has the given serial number; equal arguments give equal bytes.
/// Throws `std::runtime_error` if the encoder fails.
[[nodiscard]] std::string encodeOggVorbis(const Signal& sound, std::uint32_t serial);

}  // namespace tw::tools
