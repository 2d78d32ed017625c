#pragma once

#include <cstdint>
#include <map>

#include "runtime/object/Bytes.h"

struct zip;

namespace tw {

/// The files of a zip file in memory, each unpacked when it is first read.
class Archive {
public:
    static constexpr std::size_t MAX_FILES = 20'000;
    static constexpr std::size_t MAX_FILE_SIZE = 32 << 20;
    static constexpr std::size_t MAX_TOTAL_SIZE = 256 << 20;

    /// Throws for bytes that are no zip file or that declare too much.
    explicit Archive(Bytes bytes);

    [[nodiscard]] bool contains(std::string_view path) const { return _files.contains(path); }
    /// Throws for a missing or damaged file.
    [[nodiscard]] Bytes read(const std::string& path);
    /// Throws if any file is damaged.
    void verify() const;

private:
    struct File {
        std::uint64_t index;
        std::size_t size;
        bool compressed;
        Bytes content;
    };

    void open();
    void readDirectory();
    [[nodiscard]] Bytes contentOf(const std::string& path, const File& file) const;
    [[nodiscard]] std::string unpack(const std::string& path, const File& file) const;

    Bytes _bytes;
    std::unique_ptr<zip, void (*)(zip*)> _zip;
    std::map<std::string, File, std::less<>> _files;
};

}  // namespace tw
