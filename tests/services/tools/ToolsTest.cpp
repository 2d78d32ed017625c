#include "runtime/object/ClassRegistry.h"
#include "runtime/object/Numbers.h"
#include "runtime/xml/Xml.h"
#include "services/tools/ArrayUtils.h"
#include "services/tools/ObjectUtils.h"
#include "services/tools/VersionFormat.h"
#include "support/ProgramTest.h"

namespace tw {
namespace {

using ToolsTest = ProgramTest;

TEST_F(ToolsTest, AVersionJoinsItsValuesByPoints) {
    EXPECT_EQ(VersionFormat({5, 4, "17"}).toString(), "5.4.17");
}

}  // namespace
}  // namespace tw
