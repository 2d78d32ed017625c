#pragma once

#include "runtime/display/Clip.h"
#include "runtime/packages/ClassDomain.h"

namespace tw {

/// The root of a loaded asset package (see docs/packages.md). It shows nothing and stands for the package's classes.
class Package : public Clip {
public:
    /// Throws for a package that is damaged, too large or refers to itself.
    explicit Package(const Bytes& zip) : _domain(std::make_shared<ClassDomain>(zip)) {}

    [[nodiscard]] const Ref<const ClassDomain>& domain() const { return _domain; }

private:
    Ref<const ClassDomain> _domain;
};

}  // namespace tw
