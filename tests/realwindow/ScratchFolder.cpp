/*
 * Ties a temporary folder to the life of an object, and reads files and writes runnable scripts
 * inside it.
 */
#include "realwindow/ScratchFolder.h"

#include <cstdlib>
#include <filesystem>

#include "runtime/object/Error.h"
#include "runtime/storage/FileSystem.h"

namespace tw::realwindow {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() : _path(fs::temp_directory_path() / "realwindow-XXXXXX") {
    // Replaces the six X in place, so the path names the real folder from here on.
    if (!::mkdtemp(_path.data())) throw Error("Can not make the folder " + _path);
}

ScratchFolder::~ScratchFolder() {
    // Without it a failed removal could throw out of the destructor and end the program.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

std::string ScratchFolder::read(const std::string& name) const {
    return DiskFileSystem().read(_path + "/" + name).value_or("");
}

void ScratchFolder::install(const std::string& name, const std::string& script) const {
    const std::string program = _path + "/bin/" + name;
    fs::create_directories(_path + "/bin");
    DiskFileSystem().write(program, "#!/bin/sh\n" + script + "\n");
    // A script can be started by its name only with the right to execute it.
    fs::permissions(program, fs::perms::owner_all);
}

}  // namespace tw::realwindow
