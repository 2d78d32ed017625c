#include "hosts/desktop/LinkOpener.h"

#include <SDL.h>
#include <sys/wait.h>

#include <cerrno>

#include "runtime/Runtime.h"
#include "runtime/object/Error.h"
#include "runtime/object/Texts.h"

namespace tw {
namespace {

constexpr std::string_view OPENER = "xdg-open";

/// Blocks until the process has ended, leaving it to be collected, then wakes the loop.
void watch(int processId) {
    siginfo_t ended{};
    while (::waitid(P_PID, static_cast<id_t>(processId), &ended, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
    }
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
}

/// The last line that says anything.
std::string lastLineOf(std::string_view text) {
    std::string last;
    for (const auto& line : split(text, "\n")) {
        if (const auto words = trim(line); !words.empty()) last = words;
    }
    return last;
}

}  // namespace

LinkOpener::Opening::Opening(std::string address, std::vector<std::string> command)
    : address(std::move(address)), process(std::move(command)) {
    watcher = std::jthread(watch, process.id());
}

void LinkOpener::open(const std::string& address) {
    const std::string opener(OPENER);
    if (!ChildProcess::isInstalled(opener))
        throw Error("Can not open " + address + ": " + opener + " is not installed");
    try {
        _openings.emplace_back(address, std::vector<std::string>{opener, address});
    } catch (const Error& error) {
        throw Error("Can not open " + address + ": " + error.what());
    }
}

void LinkOpener::reportEnds() {
    for (auto opening = _openings.begin(); opening != _openings.end();) {
        const auto code = opening->process.exitCode();
        if (!code) {
            ++opening;
            continue;
        }
        if (*code != 0) reportError("Can not open " + opening->address + ": " + reasonOf(opening->process));
        opening = _openings.erase(opening);
    }
}

std::string LinkOpener::reasonOf(ChildProcess& process) {
    if (auto said = lastLineOf(process.errors()); !said.empty()) return said;
    return std::string(OPENER) + " ended with code " + std::to_string(*process.exitCode());
}

}  // namespace tw
