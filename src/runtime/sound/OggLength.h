#pragma once

#include <optional>
#include <string_view>

namespace tw {

/// The milliseconds that an Ogg Vorbis stream lasts, read from its page headers without decoding it. None when the
/// bytes are not such a stream, or are cut short.
[[nodiscard]] std::optional<double> oggLength(std::string_view ogg);

}  // namespace tw
