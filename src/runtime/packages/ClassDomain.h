#pragma once

#include <map>

#include "runtime/object/Bytes.h"

namespace tw {

/// The classes that one asset package defines. Each of them keeps what it needs of the package alive.
class ClassDomain {
public:
    /// Throws for a package that is damaged, too large or refers to itself.
    explicit ClassDomain(const Bytes& zip);

    /// Null when the package defines no such class.
    [[nodiscard]] ClassRef findClass(std::string_view name) const;

private:
    std::map<std::string, ClassRef, std::less<>> _classes;
};

}  // namespace tw
