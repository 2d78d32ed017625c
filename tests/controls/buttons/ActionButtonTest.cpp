/*
 * Tests buttons whose XML configuration names a function to call. The button does not run the
 * function itself: it sends an event that carries the call, and the fixture's listener runs it
 * against a map of functions. Each call is recorded as its arguments joined by commas, so the
 * tests can check when it came and with what.
 */
#include "ControlTest.h"
#include "controls/buttons/ActionButton.h"
#include "controls/buttons/FunctionCall.h"
#include "runtime/xml/Xml.h"

namespace tw {
namespace {

class ActionButtons : public ControlTest {
protected:
    ActionButtons() {
        const Value context = Value::newMap({{"play", Function([this](const Values& arguments) {
                                                  calls.push_back(Value::newList(arguments).toString());
                                                  return Value();
                                              })}});
        button->addEventListener(FunctionCallEvent::FUNCTION_CALL, Listener([context](Event& event) {
                                     dynamic_cast<FunctionCallEvent&>(event).functionCall()->call(context);
                                 }));
    }

    void configure(const std::string& attributes) { button->configure(parseXml("<button " + attributes + "/>")); }

    // Members are initialised before the constructor body runs, so the button is already placed
    // when the listener is added.
    Ref<ActionButton> button = placed<ActionButton>({{"customSkin", "Key"}});
    std::vector<std::string> calls;
};

TEST_F(ActionButtons, AnnounceTheirCallOnceOnTheConfiguredEvent) {
    // The second column counts the calls after the press alone. A toggle button waits for the
    // release even when mouse_down is configured, and a bar separates arguments, so A|m arrives as
    // "A,m".
    const struct {
        const char* attributes;
        std::size_t onPress;
        const char* arguments;
    } cases[] = {
        {"func='play' args='A|m'", 0, "A,m"},
        {"func='play' event='mouse_down'", 1, ""},
        {"func='play' event='mouse_down' toggle='true' args='x'", 0, "x"},
    };
    for (const auto& c : cases) {
        calls.clear();
        configure(c.attributes);
        host.mouse().press({60, 30});
        EXPECT_EQ(calls.size(), c.onPress) << c.attributes;
        host.mouse().release({60, 30});
        EXPECT_THAT(calls, testing::ElementsAre(c.arguments)) << c.attributes;
    }
    EXPECT_TRUE(button->selected());
}

TEST_F(ActionButtons, AnnounceNothingOnceTheirDataIsSomethingElse) {
    configure("func='play'");
    button->setData("a tone");
    host.mouse().tap(*button);
    EXPECT_THAT(calls, testing::IsEmpty());
}

TEST_F(ActionButtons, TakeOnlyKeysAsLabelsAndResetTheirSwitches) {
    configure("label='STR_YES' useHandCursor='true' autosize='true' minWidth='90'");
    host.mouse().move({60, 30});
    EXPECT_EQ(button->label(), "Yes");
    EXPECT_EQ(host.screen().cursor(), Cursor::Hand);

    // Switches missing from a new configuration fall back to off, but a negative minimum width is
    // ignored and 90 stays. A label that is no key of the string table gives an empty text.
    configure("label='Plain' minWidth='-1'");
    host.settle();
    EXPECT_EQ(button->label(), "");
    EXPECT_EQ(host.screen().cursor(), Cursor::Arrow);
    EXPECT_FALSE(button->autosize());
    EXPECT_EQ(button->minWidth(), 90);

    // The label is no key, so its parts fill the default text "%s of %s" in order.
    configure("label='2,3' defaultLabel='STR_OF'");
    EXPECT_EQ(button->label(), "2 of 3");
}

}  // namespace
}  // namespace tw
