#pragma once

#include "runtime/object/Value.h"

namespace tw {

/// The side of the page or window that hosts a program. Either operation may throw.
class HostBridge {
public:
    virtual ~HostBridge() = default;

    virtual Value call(const std::string& name, const Values& arguments) = 0;
    virtual void addCallback(const std::string& name, Function callback) = 0;
};

/// Calls between the program and the page or window that hosts it. Both operations throw where there is none.
class HostCalls {
public:
    [[nodiscard]] static bool available();
    /// The result of the host's function.
    static Value call(const std::string& name, const Values& arguments = {});
    /// Lets the host call the function by that name, in place of any earlier one.
    static void addCallback(const std::string& name, Function callback);
};

}  // namespace tw
