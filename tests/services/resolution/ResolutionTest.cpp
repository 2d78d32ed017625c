/*
 * Checks how the resolution service turns the stage size and its settings into a logical size,
 * scales and a position, and which events it raises on the way. The fixture listens to four event
 * types and notes their order along with the text scale in force at that moment. Scales are
 * relative to 800 by 600. The last test reaches the service and its record by class and member
 * names, which needs the service classes to be registered first.
 */
#include "runtime/display/Stage.h"
#include "runtime/object/ClassRegistry.h"
#include "services/ServiceClasses.h"
#include "services/logging/TWLog.h"
#include "services/resolution/Resolution.h"
#include "services/resolution/ResolutionAlignment.h"
#include "services/tools/ICursor.h"
#include "support/ProgramTest.h"

namespace tw {
namespace {

struct Sheet : IScalableStyleSheet {
    double scale = 1;
    void setScale(double value) override { scale = value; }
};

class Resolutions : public ProgramTest {
protected:
    Resolutions() {
        stage().addChild(application);
        service->setEnabled(true);
        service->setStyleSheet(sheet);
        for (const auto* type : {"resize_start", "r_resize", "w_resize", "resize_stop"}) {
            service->addEventListener(type, Listener([this](Event& event) {
                                          heard += event.type() + " ";
                                          // Read inside the listener, this shows whether the style
                                          // sheet was rescaled before the event went out.
                                          scaleHeard = sheet->scale;
                                      }));
        }
    }

    [[nodiscard]] std::vector<double> figures() const {
        return {service->width(), service->height(), service->scaleX(), service->scaleY()};
    }

    Ref<Container> application = make<Container>();
    Ref<Resolution> service = Resolution::init(stage());
    Ref<Sheet> sheet = std::make_shared<Sheet>();
    std::string heard;
    double scaleHeard = 0;
};

TEST_F(Resolutions, DeriveTheLogicalSizeFromTheStageAndTheSettings) {
    using Figures = std::vector<double>;
    host.screen().resize(1280, 720);
    // Constrained to 4:3, a height of 720 allows a width of 960, and both scales are 1.2. The 320
    // left over are halved when centred, giving 160, and lie wholly on the left when aligned
    // right.
    EXPECT_EQ(figures(), (Figures{960, 720, 1.2, 1.2}));
    EXPECT_EQ(application->x(), 160);
    service->alignment()->setHorizontal("right");
    EXPECT_EQ(service->alignment()->windowPosition(), (Point{320, 0}));
    service->setConstrain(false);
    service->setLock(true);
    host.screen().resize(1024, 1024);
    // Lifting the constraint took effect before the lock, so the size is the whole earlier stage,
    // 1280 by 720, and the square stage is ignored.
    EXPECT_EQ(figures(), (Figures{1280, 720, 1.6, 1.2}));
    service->setLock(false);
    service->setConstrain(true);
    service->setWide(true);
    // Even with wide allowed, a square stage is held to 4:3: 1024 gives a height of 768.
    EXPECT_EQ(figures(), (Figures{1024, 768, 1.28, 1.28}));
    service->setMinHeight(900);
    service->setMaxWidth(1000);
    // The limits are applied to each side on its own and may break the ratio.
    EXPECT_EQ(figures(), (Figures{1000, 900, 1.25, 1.5}));
    service->setEnabled(false);
    EXPECT_EQ(figures(), (Figures{800, 600, 1, 1.5}));
}

TEST_F(Resolutions, GatherResizesIntoOneRunThatRescalesTheTextFirst) {
    TWLog::initialize(application, "mobile");
    service->setConstrain(false);
    for (const int height : {700, 900}) {
        host.screen().resize(1000, height);
        // The second resize arrives 1 ms before the 200 ms of quiet are over, so it joins the same
        // run: one start, and one stop 200 ms after the last resize.
        host.advanceTime(199);
    }
    EXPECT_EQ(std::exchange(heard, ""), "resize_start r_resize w_resize r_resize w_resize ");
    host.advanceTime(1);
    EXPECT_EQ(heard, "resize_stop ");
    // By the time resize_stop is heard, the sheet already has 900 / 600.
    EXPECT_EQ(scaleHeard, 1.5);
    EXPECT_THAT(TWLog::getLog(), testing::EndsWith("[object Resolution]: from[0,0] to[1000,900] scaleY[1.5]\n"));
}

TEST_F(Resolutions, StopThreeFramesAfterAnUpdateAndIgnoreOneSideWhenLetterBoxed) {
    service->setMaxHeight(600);
    service->setWide(false);
    host.advanceFrames(2);
    EXPECT_EQ(heard, "");
    host.advanceFrames(1);
    host.screen().resize(1280, 750);
    host.advanceTime(1000);
    // The two settings together cause one stop, on the third frame. The later resize raises
    // w_resize alone, with no new run even after a second.
    EXPECT_EQ(heard, "resize_stop w_resize ");
}

TEST_F(Resolutions, PassOtherListenersToTheStageAndTakeThemBack) {
    // Types the service does not raise itself are handed to the stage, and removeEvents() must
    // take back those as well as its own.
    service->addEventListener("other", Listener([](Event&) {}), {.capture = true});
    EXPECT_TRUE(stage().hasEventListener("other"));
    service->removeEvents();
    EXPECT_FALSE(stage().hasEventListener("other"));
    EXPECT_FALSE(service->hasEventListener("resize_stop"));
}

// Does nothing when shown or hidden, as the test only compares its identity.
struct Pointer : Object, ICursor {
    void show(std::string_view) override {}
    void hide() override {}
};

class ResolutionMembers : public ProgramTest {
protected:
    ResolutionMembers() : ProgramTest(registerServiceClasses) {}
};

TEST_F(ResolutionMembers, IncludeTheCursorAndTheRecordsOfTheRegistry) {
    const auto service = Resolution::init(stage());
    const auto pointer = make<Pointer>();
    service->writeMember("cursor", pointer);
    EXPECT_EQ(service->cursor(), pointer);
    EXPECT_EQ(service->readMember("cursor").as<Pointer>(), pointer);

    const auto record = classRegistry().findClass("com.tarnwick.resolution::ResolutionInstance")->create().as<Object>();
    // Stops the test here if the registry gave no object, since the lines below use it.
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->readMember("stage").isNone());
    record->writeMember("stage", share(stage()));
    record->writeMember("resolution", service);
    EXPECT_EQ(record->readMember("stage").as<Stage>().get(), &stage());
    EXPECT_EQ(record->readMember("resolution").as<Resolution>(), service);
}

}  // namespace
}  // namespace tw
