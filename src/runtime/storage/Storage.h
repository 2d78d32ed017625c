#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/object/Error.h"

namespace tw {

class FileSystem;

/// A file could not be read or written, or its name is not allowed. The message names the file.
class StorageError : public Error {
public:
    using Error::Error;
};

/// A directory of whole files. A name may have folders ("a/b.xml") but can not lead out of the directory.
class Storage {
public:
    Storage(FileSystem& files, std::string directory) : _files(files), _directory(std::move(directory)) {}

    [[nodiscard]] bool exists(std::string_view name) const;
    /// The file's bytes; none only when it does not exist. One that exists but can not be read is an error.
    [[nodiscard]] std::optional<std::string> read(std::string_view name) const;

    /// Replaces the file atomically and durably, with the old one's permissions. After a failure or a crash the file is
    /// whole: it is the old one, unless the disk failed for good between taking the new one and confirming it. A file
    /// that can not be read is never replaced. Where the name is a symbolic link, the file at the end of its chain is
    /// replaced, in its own folder, and the link stays.
    void write(std::string_view name, std::string_view bytes);
    void remove(std::string_view name);
    /// Moves a damaged file to a name that overwrites nothing, and returns that name. Where the name is a symbolic
    /// link, the bytes of the file that it leads to are copied there instead, and the link stays for the next write.
    std::string setAside(std::string_view name);

private:
    [[nodiscard]] std::string pathOf(std::string_view name) const;
    void replace(const std::string& path, std::string_view bytes);

    FileSystem& _files;
    std::string _directory;
};

/// The application's storage directory.
[[nodiscard]] Storage& storage();

}  // namespace tw
