#pragma once

#include <string>

#include "hosts/desktop/Descriptor.h"

namespace tw {

/// "$XDG_DATA_HOME", by default "$HOME/.local/share". Both throw for a user without a home.
[[nodiscard]] std::string dataFolder();
/// Where the user would look for a file that a program has put aside: "Downloads" in the home, or else the home.
[[nodiscard]] std::string downloadFolder();

/// One process's sole claim to a storage directory. It ends with the process, however that ends.
class StorageLock {
public:
    /// Makes the directory if need be. Throws when it cannot, and when another process has claimed it.
    explicit StorageLock(const std::string& directory);

private:
    Descriptor _directory;
};

}  // namespace tw
