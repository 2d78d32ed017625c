#pragma once

#include <map>
#include <string>

#include "tools/artgen/Lettering.h"
#include "tools/artgen/Templates.h"

namespace tw::tools {

/// The contents of files, by their paths.
using Files = std::map<std::string, std::string>;

/// An edition's art: "splash.svg", and under "game/" a package's manifest and pictures. Each `svg` of the expanded
/// manifest becomes a shape whose bounds are its view box; equal pictures share a file.
[[nodiscard]] Files drawEdition(const std::string& edition, Templates& templates, const Lettering& lettering);

}  // namespace tw::tools
