/*
 * Checks that state kept for a program starts afresh after a restart, and that a second runtime is
 * refused beside the fixture's.
 */
#include "runtime/object/Error.h"
#include "support/ProgramTest.h"

namespace tw {
namespace {

using RuntimeTest = ProgramTest;

struct Counter {
    int value = 0;
};

TEST_F(RuntimeTest, StateLastsForOneRun) {
    programState<Counter>().value = 7;
    EXPECT_EQ(programState<Counter>().value, 7);
    restart();
    EXPECT_EQ(programState<Counter>().value, 0);
}

TEST_F(RuntimeTest, ASecondProgramIsRefused) {
    EXPECT_THROW(Runtime{host}, Error);
}

}  // namespace
}  // namespace tw
