#pragma once

#include <string>
#include <vector>

#include "tools/soundgen/Note.h"

namespace tw::tools {

/// Writes "<sound name>.ogg" for each note into `folder`, which is made if need be, and then the "manifest.xml" that
/// lists them: a folder that has a manifest is complete. The files do not depend on the number of threads.
/// Throws `std::runtime_error` naming what could not be written.
void writeSoundSet(const std::vector<Note>& notes, const std::string& folder, unsigned threads);

}  // namespace tw::tools
