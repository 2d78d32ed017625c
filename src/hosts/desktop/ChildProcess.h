#pragma once

#include <optional>
#include <string>
#include <vector>

#include "hosts/desktop/Descriptor.h"

namespace tw {

/// Another program, started without a shell and ended, if need be, with this object. Nothing here waits for it, and
/// it never waits for its output to be read.
class ChildProcess {
public:
    /// Whether a program of that name is on the search path.
    [[nodiscard]] static bool isInstalled(const std::string& program);

    /// The program's name, then its arguments. Throws when it cannot be started.
    explicit ChildProcess(std::vector<std::string> command);
    ~ChildProcess();

    /// None while it runs; 128 plus the signal's number when a signal ended it.
    [[nodiscard]] std::optional<int> exitCode();
    void sendSignal(int signal);
    [[nodiscard]] int id() const { return _id; }

    /// All that it has written so far to standard output, and to standard error.
    [[nodiscard]] std::string output() const;
    [[nodiscard]] std::string errors() const;

private:
    Descriptor _output;
    Descriptor _errors;
    int _id = 0;
    std::optional<int> _exitCode;
};

}  // namespace tw
