#pragma once

#include <map>
#include <string>

namespace tw::tools {

/// The contents of files by their paths inside a package.
using PackageFiles = std::map<std::string, std::string>;

/// The zip file of the files. Its bytes depend on nothing else: not on the time, the time zone or the user.
[[nodiscard]] std::string pack(const PackageFiles& files);

/// Packs every file under `folder`, which must have a "manifest.xml". `output` is replaced only by a whole package.
/// Throws `std::runtime_error` naming what could not be read or written.
void packFolder(const std::string& folder, const std::string& output);

}  // namespace tw::tools
