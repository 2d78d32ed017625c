/*
 * Builds a zip package in memory and then puts it on disk. packFolder reads a folder into a map,
 * pack adds the entries in the map's sorted order with a fixed time, and contentOf reads the
 * finished bytes back from the memory source. A smart pointer gives up its libzip object only
 * after the call that takes it over has succeeded, so a throw from require still frees what is
 * held.
 */
#include "tools/packer/Packer.h"

#include <zip.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace tw::tools {
namespace {

namespace fs = std::filesystem;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

void require(bool succeeded, const std::string& step) {
    if (!succeeded) throw std::runtime_error("Can not " + step);
}

/// A zip file records local time, so this is the same calendar time in every zone.
std::time_t fixedTime() {
    // Years count from 1900, so this is noon on 1 January 2000; -1 lets mktime work out daylight
    // saving.
    std::tm noon{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&noon);
}

void addFile(zip_t* zip, const std::string& path, const std::string& content) {
    // The final 0 leaves the buffer with its owner. libzip reads it as late as zip_close, so
    // content must live until then.
    Source source(zip_source_buffer(zip, content.data(), content.size(), 0), zip_source_free);
    const auto added = zip_file_add(zip, path.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    require(added >= 0, "pack " + path);
    static_cast<void>(source.release());  // the zip file has taken it

    const auto index = static_cast<zip_uint64_t>(added);
    const bool compressedAlready = path.ends_with(".png") || path.ends_with(".ogg");
    require(zip_set_file_compression(zip, index, compressedAlready ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0) == 0 &&
                zip_file_set_mtime(zip, index, fixedTime(), 0) == 0,
            "pack " + path);
}

std::string contentOf(zip_source_t* source) {
    zip_stat_t stat;
    require(zip_source_stat(source, &stat) == 0 && zip_source_open(source) == 0, "read the package back");
    std::string bytes(stat.size, '\0');
    const auto count = zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    require(count == static_cast<zip_int64_t>(bytes.size()), "read the package back");
    return bytes;
}

PackageFiles readFolder(const fs::path& folder) {
    PackageFiles files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::string content(entry.file_size(), '\0');
        std::ifstream file(entry.path(), std::ios::binary);
        file.read(content.data(), static_cast<std::streamsize>(content.size()));
        // Reading exactly the file's size does not set the end-of-file bit, so an empty file
        // passes and one that has shrunk fails.
        require(file.good(), "read " + entry.path().string());
        // Forward slashes on every platform; the map's sorting hides the unspecified order of the
        // directory walk.
        files.emplace(entry.path().lexically_relative(folder).generic_string(), std::move(content));
    }
    return files;
}

}  // namespace

std::string pack(const PackageFiles& files) {
    const Source memory(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    Zip zip(zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr), zip_discard);
    require(zip != nullptr, "start a package");
    // zip_close gives up the archive's share, and without this second one contentOf would read a
    // freed source.
    zip_source_keep(memory.get());  // the zip file has taken one share

    for (const auto& [path, content] : files) addFile(zip.get(), path, content);
    require(zip_close(zip.get()) == 0, "finish the package");
    static_cast<void>(zip.release());  // closing has freed it
    return contentOf(memory.get());
}

void packFolder(const std::string& folder, const std::string& output) {
    const auto files = readFolder(folder);
    require(files.contains("manifest.xml"), "pack " + folder + ": it has no manifest.xml");

    // A bare file name has an empty parent path until it is made absolute.
    fs::create_directories(fs::absolute(output).parent_path());
    const std::string draft = output + ".part";
    std::ofstream file(draft, std::ios::binary);
    file << pack(files);
    file.close();
    require(file.good(), "write " + draft);
    fs::rename(draft, output);
}

}  // namespace tw::tools
