#include "runtime/storage/Storage.h"

#include "runtime/object/Texts.h"
#include "runtime/storage/FileSystem.h"

namespace tw {
namespace {

/// Runs file operations and gives their failure a message that names the file.
template <class Operations>
auto naming(std::string_view action, const std::string& path, Operations operations) {
    try {
        return operations();
    } catch (const Error& error) {
        throw StorageError("Can not " + std::string(action) + " " + path + ": " + error.what());
    }
}

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::string Storage::pathOf(std::string_view name) const {
    for (const auto& segment : split(name, "/")) {
        if (segment.empty() || segment == "." || segment == ".." || segment.find('\0') != std::string::npos) {
            throw StorageError("\"" + std::string(name) + "\" is no name of a file inside the storage directory");
        }
    }
    return _directory + "/" + std::string(name);
}

bool Storage::exists(std::string_view name) const {
    const auto path = pathOf(name);
    return naming("look for", path, [&] { return _files.exists(path); });
}

std::optional<std::string> Storage::read(std::string_view name) const {
    const auto path = pathOf(name);
    return naming("read", path, [&] { return _files.read(path); });
}

void Storage::write(std::string_view name, std::string_view bytes) {
    const auto path = pathOf(name);
    naming("write", path, [&] {
        const auto before = _files.read(path);
        // A link stays a link: the user keeps the file where it leads, and expects to find the change there.
        const auto target = _files.finalTarget(path);
        _files.createDirectories(folderOf(target));
        replace(target, bytes);
        try {
            _files.sync(folderOf(target));
        } catch (const Error&) {
            // The caller is about to hear of a failure, and will take the old file to be in place.
            attempt([&] {
                if (before) {
                    replace(target, *before);
                } else {
                    _files.remove(target);
                }
            });
            throw;
        }
    });
}

void Storage::replace(const std::string& path, std::string_view bytes) {
    const auto temporary = path + ".writing";
    try {
        _files.write(temporary, bytes);
        _files.copyPermissions(path, temporary);
        _files.sync(temporary);
        _files.rename(temporary, path);
    } catch (const Error&) {
        attempt([&] { _files.remove(temporary); });
        throw;
    }
}

void Storage::remove(std::string_view name) {
    const auto path = pathOf(name);
    naming("remove", path, [&] { _files.remove(path); });
}

std::string Storage::setAside(std::string_view name) {
    const auto path = pathOf(name);
    return naming("set aside", path, [&] {
        std::string suffix = ".damaged";
        for (int number = 2; _files.exists(path + suffix); ++number) suffix = ".damaged-" + std::to_string(number);
        // A link stays a link, so that the next write still reaches the user's file: its bytes are copied aside.
        const auto linked = _files.finalTarget(path) != path ? _files.read(path) : std::nullopt;
        if (linked) {
            replace(path + suffix, *linked);
            _files.sync(folderOf(path));
        } else {
            _files.rename(path, path + suffix);
        }
        return std::string(name) + suffix;
    });
}

}  // namespace tw
