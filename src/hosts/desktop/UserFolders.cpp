/*
 * Finds the user's folders from the environment, with the account database as a fallback for the
 * home, and claims a storage directory for one process. The claim is an advisory lock on the open
 * directory itself, so no lock file is left behind.
 */
#include "hosts/desktop/UserFolders.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "runtime/object/Error.h"

namespace tw {
namespace {

/// By convention, a relative path in such a variable counts as none.
std::optional<std::string> folderIn(const char* variable) {
    const char* path = std::getenv(variable);
    if (!path || path[0] != '/') return {};
    return path;
}

std::string homeFolder() {
    if (auto home = folderIn("HOME")) return *home;
    // Reached when HOME is unset, empty or relative. The lookup gives null for a user id without
    // an account entry.
    if (const passwd* user = ::getpwuid(::getuid())) return user->pw_dir;
    throw Error("There is no home directory: set HOME");
}

Descriptor openDirectory(const std::string& path) {
    const std::string failure = "Can not use the storage directory " + path;
    std::error_code error;
    // A directory that already exists is no error here.
    std::filesystem::create_directories(path, error);
    if (error) throw Error(failure + ": " + error.message());
    return {::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), failure};
}

}  // namespace

std::string dataFolder() {
    const auto chosen = folderIn("XDG_DATA_HOME");
    return chosen ? *chosen : homeFolder() + "/.local/share";
}

std::string downloadFolder() {
    const std::string downloads = homeFolder() + "/Downloads";
    std::error_code ignored;
    // With an error code the check does not throw: a folder that is missing or cannot be examined
    // counts as false.
    return std::filesystem::is_directory(downloads, ignored) ? downloads : homeFolder();
}

// The lock belongs to the open descriptor, so _directory must stay open for as long as the claim
// is to hold. LOCK_NB makes a second process fail at once instead of waiting.
StorageLock::StorageLock(const std::string& directory) : _directory(openDirectory(directory)) {
    // Any other failure comes from a file system without locks, which is no reason not to run.
    if (::flock(_directory.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw Error("Another copy is running on " + directory + ", and the two would overwrite each other's saves");
    }
}

}  // namespace tw
