#pragma once

#include <functional>
#include <string>

namespace tw::realwindow {

/// Asks again and again until the condition holds. False when it still does not after so long that no load on the
/// machine would explain it.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

/// The same for a step that a test cannot go on without: throws, saying what was waited for.
void waitFor(const std::string& what, const std::function<bool()>& condition);

}  // namespace tw::realwindow
