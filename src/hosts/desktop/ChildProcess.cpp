/*
 * Starts a program whose output goes into two files in memory, and polls for its end. Files cannot
 * fill up like pipes that nobody reads, so the program need not be drained while it runs. The exit
 * code is collected once and remembered, and both signals and the destructor consult it first.
 */
#include "hosts/desktop/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "runtime/object/Error.h"
#include "runtime/object/Texts.h"

namespace tw {
namespace {

Descriptor fileInMemory() {
    return {::memfd_create("output", MFD_CLOEXEC), "Can not keep a program's output"};
}

std::string contentsOf(const Descriptor& file) {
    std::string bytes;
    char buffer[4096];
    for (;;) {
        // The program's stream shares its file offset with this descriptor, so `read` would move
        // the place where it writes next; `pread` leaves that alone.
        const auto count = ::pread(file.number(), buffer, sizeof buffer, static_cast<off_t>(bytes.size()));
        if (count <= 0) return bytes;
        bytes.append(buffer, count);
    }
}

}  // namespace

bool ChildProcess::isInstalled(const std::string& program) {
    const char* path = std::getenv("PATH");
    const auto folders = split(path ? path : "/bin:/usr/bin", ":");
    return std::any_of(folders.begin(), folders.end(),
                       [&](const auto& folder) { return ::access((folder + "/" + program).c_str(), X_OK) == 0; });
}

// `command` must hold at least the program's name.
ChildProcess::ChildProcess(std::vector<std::string> command) : _output(fileInMemory()), _errors(fileInMemory()) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (auto& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    ::posix_spawn_file_actions_init(&streams);
    ::posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_adddup2(&streams, _output.number(), STDOUT_FILENO);
    ::posix_spawn_file_actions_adddup2(&streams, _errors.number(), STDERR_FILENO);
    // The result is the error number itself, so `errno` is not consulted.
    const int error = ::posix_spawnp(&_id, arguments.front(), &streams, nullptr, arguments.data(), environ);
    ::posix_spawn_file_actions_destroy(&streams);
    if (error != 0) throw Error("Can not start " + command.front() + ": " + std::strerror(error));
}

ChildProcess::~ChildProcess() {
    if (exitCode()) return;
    // SIGKILL cannot be caught or ignored, and the wait afterwards collects the process so that no
    // zombie remains.
    sendSignal(SIGKILL);
    ::waitpid(_id, nullptr, 0);
}

std::optional<int> ChildProcess::exitCode() {
    if (_exitCode) return _exitCode;
    int status = 0;
    if (::waitpid(_id, &status, WNOHANG) != 0) {
        // An exit code of 3 stays 3, while an end by SIGTERM, number 15, gives 143.
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return _exitCode;
}

void ChildProcess::sendSignal(int signal) {
    // Once the process has been collected, the system may give its id to another one, which must
    // not get the signal.
    if (!exitCode()) ::kill(_id, signal);
}

std::string ChildProcess::output() const {
    return contentsOf(_output);
}

std::string ChildProcess::errors() const {
    return contentsOf(_errors);
}

}  // namespace tw
