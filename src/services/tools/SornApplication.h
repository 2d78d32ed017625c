#pragma once

namespace tw {

/// Tells an installed application from a program that is embedded in a page.
class SornApplication {
public:
    /// True when the device's capabilities include the user's preferred languages, which only an application is told.
    [[nodiscard]] static bool isSorn();
};

}  // namespace tw
