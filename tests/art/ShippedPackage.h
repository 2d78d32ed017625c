#pragma once

#include "runtime/object/Class.h"
#include "runtime/object/Error.h"
#include "runtime/packages/ClassDomain.h"
#include "runtime/storage/FileSystem.h"

namespace tw {

inline Bytes fileBytes(const std::string& path) {
    return Bytes(DiskFileSystem().read(path).value());
}

/// One of the packages that the build has made.
class ShippedPackage {
public:
    explicit ShippedPackage(const std::string& name) : _domain(fileBytes(PACKAGES_FOLDER "/" + name + ".pak")) {}

    /// Throws unless the package has such a class of T.
    template <class T>
    [[nodiscard]] Ref<T> create(const std::string& name) const {
        const ClassRef type = _domain.findClass(name);
        Ref<T> object = type ? type->create().as<T>() : nullptr;
        if (!object) throw Error("The package lacks " + name);
        return object;
    }

private:
    ClassDomain _domain;
};

}  // namespace tw
