#pragma once

namespace tw {

/// Something with an explicit teardown.
class IDestructor {
public:
    virtual ~IDestructor() = default;

    /// Releases listeners, references, pending calls and children. A second call is harmless.
    virtual void destructor() = 0;
};

}  // namespace tw
