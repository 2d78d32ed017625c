/*
 * Gives each test a runtime on its own host, and turns errors still waiting there at the end into
 * failures.
 */
#include "support/ProgramTest.h"

namespace tw {

ProgramTest::ProgramTest(Registration registerClasses) : _registerClasses(registerClasses) {
    restart();
}

ProgramTest::~ProgramTest() {
    for (const auto& error : host.takeErrors()) ADD_FAILURE() << "Unexpected error: " << error;
}

void ProgramTest::restart() {
    // Destroys the old runtime before the new one is built.
    _runtime.emplace(host);
    if (_registerClasses) _registerClasses(_runtime->classes());
}

std::string errorOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no error";
}

}  // namespace tw
