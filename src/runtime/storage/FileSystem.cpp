#include "runtime/storage/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "runtime/object/Error.h"

namespace tw {
namespace {

/// The result of a system call, repeated while signals interrupt it; a failure throws.
template <class Call>
auto checked(Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR) result = call();
    if (result < 0) throw Error(std::strerror(errno));
    return result;
}

class OpenFile {
public:
    OpenFile(const std::string& path, int flags)
        : _descriptor(checked([&] { return ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666); })) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(_descriptor); }

    [[nodiscard]] int descriptor() const { return _descriptor; }

private:
    int _descriptor;
};

}  // namespace

bool DiskFileSystem::exists(const std::string& path) {
    // A link whose target is away exists: the user's file may come back.
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0) return true;
    if (errno != ENOENT) throw Error(std::strerror(errno));
    return false;
}

std::optional<std::string> DiskFileSystem::read(const std::string& path) {
    if (!exists(path)) return std::nullopt;
    const OpenFile file(path, O_RDONLY);
    std::string bytes;
    char buffer[16384];
    while (const auto count = checked([&] { return ::read(file.descriptor(), buffer, sizeof buffer); })) {
        bytes.append(buffer, count);
    }
    return bytes;
}

void DiskFileSystem::createDirectories(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) throw Error(error.message());
}

void DiskFileSystem::write(const std::string& path, std::string_view bytes) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    while (!bytes.empty()) {
        bytes.remove_prefix(checked([&] { return ::write(file.descriptor(), bytes.data(), bytes.size()); }));
    }
}

void DiskFileSystem::sync(const std::string& path) {
    const OpenFile file(path, O_RDONLY);
    // EINVAL comes from file systems that have no such thing as syncing a directory.
    checked([&] { return ::fsync(file.descriptor()) == 0 || errno == EINVAL ? 0 : -1; });
}

void DiskFileSystem::rename(const std::string& from, const std::string& to) {
    checked([&] { return std::rename(from.c_str(), to.c_str()); });
}

void DiskFileSystem::remove(const std::string& path) {
    checked([&] { return ::unlink(path.c_str()) == 0 || errno == ENOENT ? 0 : -1; });
}

}  // namespace tw
