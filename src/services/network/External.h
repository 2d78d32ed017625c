#pragma once

#include "runtime/object/Value.h"

namespace tw {

/// The bridge to the page or window that hosts the program. Calls and failures are logged under
/// `LogCategories::POKER_NETWORK`; no failure reaches the caller.
class External {
public:
    [[nodiscard]] static bool available();
    /// Lets the host call the function by that name.
    static void listen(std::string_view name, Function callback);
    /// Passes the arguments as texts, none as none. Gives the host's result; none when the call failed.
    static Value call(std::string_view name, const Values& arguments = {});
};

}  // namespace tw
