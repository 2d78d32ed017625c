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

/// As many links as the system itself follows before it takes them for a loop.
constexpr int MOST_LINKS = 40;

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

/// The mode of what stands at the path itself, a link rather than its target; none where nothing does.
std::optional<mode_t> ownMode(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0) return status.st_mode;
    if (errno != ENOENT) throw Error(std::strerror(errno));
    return std::nullopt;
}

bool isLink(const std::string& path) {
    const auto mode = ownMode(path);
    return mode && S_ISLNK(*mode);
}

}  // namespace

bool DiskFileSystem::exists(const std::string& path) {
    // A link whose target is away exists: the user's file may come back.
    return ownMode(path).has_value();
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

std::string DiskFileSystem::finalTarget(const std::string& path) {
    std::filesystem::path file = path;
    for (int links = 0; isLink(file.string()); ++links) {
        if (links == MOST_LINKS) throw Error(std::strerror(ELOOP));
        std::error_code error;
        const auto target = std::filesystem::read_symlink(file, error);
        if (error) throw Error(error.message());
        // A relative target starts from the link's own folder; an absolute one replaces the path.
        file = file.parent_path() / target;
    }
    return file;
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

void DiskFileSystem::copyPermissions(const std::string& from, const std::string& to) {
    struct stat status {};
    if (::stat(from.c_str(), &status) != 0) {
        if (errno == ENOENT) return;
        throw Error(std::strerror(errno));
    }
    checked([&] { return ::chmod(to.c_str(), status.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO)); });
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
