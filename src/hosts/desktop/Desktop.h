#pragma once

#include <functional>
#include <string>

namespace tw {

/// A program, as the desktop needs to know it.
struct DesktopProgram {
    /// Names the storage directory, "$XDG_DATA_HOME/<id>".
    std::string id;
    std::string title;
    /// Called once in the fresh `Runtime`, before the first activation: registers the program's classes and puts its
    /// root object on the stage.
    std::function<void()> start;
};

/// Runs a program in a real window until it exits, and gives the exit code for `main`: the program's own, 1 when it
/// could not be started, or 2 for a bad option.
[[nodiscard]] int runOnDesktop(int argc, const char* const* argv, const DesktopProgram& program);

}  // namespace tw
