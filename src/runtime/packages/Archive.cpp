/*
 * Opens a zip held in memory, lists its entries under size limits, and unpacks a file when it is
 * read. The constructor fills the index that reading and verifying rely on. Both go through
 * unpack, which checks size and checksum; only read keeps the result.
 */
#include "runtime/packages/Archive.h"

#include <zip.h>

#include <cstring>

#include "runtime/object/Error.h"

namespace tw {

Archive::Archive(Bytes bytes) : _bytes(std::move(bytes)), _zip(nullptr, zip_discard) {
    open();
    readDirectory();
}

void Archive::open() {
    zip_error_t error;
    zip_error_init(&error);
    // The zero leaves the buffer with _bytes, which must outlive _zip; it is declared first and so
    // destroyed last.
    zip_source_t* source = zip_source_buffer_create(_bytes.view().data(), _bytes.view().size(), 0, &error);
    if (source) _zip.reset(zip_open_from_source(source, ZIP_RDONLY, &error));
    // The text belongs to the error, so it is copied before zip_error_fini.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (_zip) return;

    // Opening takes over the source only on success; after a failure it is still ours to free.
    zip_source_free(source);
    throw Error("The package is damaged: " + reason);
}

void Archive::readDirectory() {
    const auto count = static_cast<std::uint64_t>(zip_get_num_entries(_zip.get(), 0));
    if (count > MAX_FILES) throw Error("The package has too many files");

    std::size_t total = 0;
    for (std::uint64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        if (zip_stat_index(_zip.get(), index, 0, &stat) != 0) throw Error("The package's directory is damaged");
        if (stat.size > MAX_FILE_SIZE) throw Error("The package's file " + std::string(stat.name) + " is too large");
        total += stat.size;
        // Testing after each addition keeps the sum at or below 288 MiB, so it can not overflow.
        if (total > MAX_TOTAL_SIZE) throw Error("The package is too large");
        _files.emplace(stat.name, File{index, stat.size, stat.comp_method != ZIP_CM_STORE});
    }
}

Bytes Archive::read(const std::string& path) {
    const auto found = _files.find(path);
    if (found == _files.end()) throw Error("The package has no file " + path);
    File& file = found->second;
    // Empty content means not yet unpacked, so a file of zero length is unpacked on each read.
    if (file.content.view().empty()) file.content = contentOf(path, file);
    return file.content;
}

Bytes Archive::contentOf(const std::string& path, const File& file) const {
    std::string content = unpack(path, file);
    if (file.compressed || !_bytes.isPermanent()) return Bytes(std::move(content));
    // An embedded package holds these very bytes for good, so no copy need be kept. The library does not say where.
    const void* original = ::memmem(_bytes.view().data(), _bytes.view().size(), content.data(), content.size());
    // Any match will do, even inside another file, since its bytes are equal.
    return original ? Bytes::permanent({static_cast<const char*>(original), content.size()})
                    : Bytes(std::move(content));
}

void Archive::verify() const {
    for (const auto& [path, file] : _files) static_cast<void>(unpack(path, file));
}

std::string Archive::unpack(const std::string& path, const File& file) const {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> stream(zip_fopen_index(_zip.get(), file.index, 0),
                                                                   zip_fclose);
    std::string content(file.size, '\0');
    // Reading past the end tests the checksum, and exposes a file that is larger than it claims to be.
    char excess = 0;
    // The order matters: a null stream stops the test before any read.
    const bool whole = stream &&
                       zip_fread(stream.get(), content.data(), file.size) == static_cast<zip_int64_t>(file.size) &&
                       zip_fread(stream.get(), &excess, 1) == 0;
    if (!whole) throw Error("The package's file " + path + " is damaged");
    return content;
}

}  // namespace tw
