#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tw {

/// The file operations that storage is made of, and the seam at which tests make them fail. Each throws an `Error` that
/// gives the system's reason.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    [[nodiscard]] virtual bool exists(const std::string& path) = 0;
    /// None only when there is no such file.
    [[nodiscard]] virtual std::optional<std::string> read(const std::string& path) = 0;
    /// The file that a write to `path` has to replace: the end of the chain of symbolic links that starts there, or
    /// `path` itself when it is no link.
    [[nodiscard]] virtual std::string finalTarget(const std::string& path) = 0;
    virtual void createDirectories(const std::string& path) = 0;
    /// Creates or truncates a file and fills it; a failure may leave any part of the bytes.
    virtual void write(const std::string& path, std::string_view bytes) = 0;
    /// Gives `to` the permission bits of `from`. Where there is no `from`, `to` keeps its own.
    virtual void copyPermissions(const std::string& from, const std::string& to) = 0;
    /// Returns once a file's bytes, or a directory's entries, are on the disk.
    virtual void sync(const std::string& path) = 0;
    /// Atomically replaces `to`.
    virtual void rename(const std::string& from, const std::string& to) = 0;
    /// A missing file is no error.
    virtual void remove(const std::string& path) = 0;
};

/// The machine's own files.
class DiskFileSystem final : public FileSystem {
public:
    bool exists(const std::string& path) override;
    std::optional<std::string> read(const std::string& path) override;
    std::string finalTarget(const std::string& path) override;
    void createDirectories(const std::string& path) override;
    void write(const std::string& path, std::string_view bytes) override;
    void copyPermissions(const std::string& from, const std::string& to) override;
    void sync(const std::string& path) override;
    void rename(const std::string& from, const std::string& to) override;
    void remove(const std::string& path) override;
};

}  // namespace tw
