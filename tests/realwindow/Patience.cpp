/*
 * Polls a condition every 10 milliseconds for about a minute and either returns the outcome or, in
 * waitFor, throws on failure.
 */
#include "realwindow/Patience.h"

#include <chrono>
#include <thread>

#include "runtime/object/Error.h"

namespace tw::realwindow {

bool eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    // A steady clock, so that setting the system's time can not shorten or stretch the wait.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

void waitFor(const std::string& what, const std::function<bool()>& condition) {
    if (!eventually(condition)) throw Error("Waited in vain for " + what);
}

}  // namespace tw::realwindow
