#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "hosts/offscreen/OffscreenHost.h"
#include "runtime/Runtime.h"

namespace tw {

/// A test inside a fresh program on the offscreen host. A reported error that the test did not take fails it.
class ProgramTest : public testing::Test {
protected:
    using Registration = void (*)(ClassRegistry&);

    /// `registerClasses` is that of the layer under test.
    explicit ProgramTest(Registration registerClasses = nullptr);
    ~ProgramTest() override;

    /// Ends the program and starts a new one over the same storage.
    void restart();

    OffscreenHost host;

private:
    Registration _registerClasses;
    std::optional<Runtime> _runtime;
};

/// The message of the error that a step throws; "no error" when it throws none.
[[nodiscard]] std::string errorOf(const std::function<void()>& step);

}  // namespace tw
