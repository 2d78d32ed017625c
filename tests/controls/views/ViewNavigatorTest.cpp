/*
 * Runs a ViewNavigator through pushes, pops and replacements on an offscreen stage, moving time
 * forward by hand to look at slides halfway and at rest. The Page views count their resizes and
 * teardowns, and the fixture logs each change as a short string. Together these show which view is
 * current, which views were destroyed and which were made anew. Events are logged from before the
 * navigator joins the stage, because that is when it pushes its first view.
 */
#include "controls/ControlClasses.h"
#include "controls/views/IView.h"
#include "controls/views/ViewNavigator.h"
#include "runtime/display/Stage.h"
#include "runtime/object/ClassBuilder.h"
#include "support/ProgramTest.h"

namespace tw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A view that records what the navigator does to it. Its destructor() only counts and does not
// call the base, so a page can still be examined after its teardown.
class Page : public Container, public IView {
public:
    static void describe(ClassBuilder<Page>& type) { type.extends<Container>(); }

    void resize() override { ++resizes; }
    Ref<IViewNavigator> navigator() const override { return _navigator.lock(); }
    void setNavigator(Weak<IViewNavigator> navigator) override { _navigator = navigator; }
    Value context() const override { return _context; }
    void setContext(const Value& context) override { _context = context; }
    Value viewReturnObject() const override { return "from " + name(); }
    ViewDestructionPolicy destructionPolicy() const override { return _policy; }
    void setDestructionPolicy(ViewDestructionPolicy policy) override { _policy = policy; }
    void destructor() override { ++teardowns; }

    int resizes = 0;
    int teardowns = 0;

private:
    // Held weakly, so that a page does not keep its navigator alive.
    Weak<IViewNavigator> _navigator;
    Value _context;
    ViewDestructionPolicy _policy = ViewDestructionPolicy::Auto;
};

// Makes the navigator's base public, so that tests can read what a popped view returned.
class OpenNavigator : public ViewNavigator {
public:
    using ViewNavigator::base;
    using ViewNavigator::ViewNavigator;
};

/// A navigator on the stage, whose first view is "a".
class Navigators : public ProgramTest {
protected:
    Navigators() : ProgramTest(registerControlClasses) {
        registerClass<Page>(classRegistry(), "Page");
        // The "unknown" setting matches no property of the page and must not prevent the view from
        // being made.
        navigator = make<OpenNavigator>(classFor<Page>(), NamedValues{{"name", "a"}, {"unknown", 1}}, "home");
        const Listener record([this](Event& event) {
            const auto& change = dynamic_cast<ViewNavigatorEvent&>(event);
            const auto name = [](const auto& view) { return view ? view->name() : "-"; };
            // An entry reads "push ab" for a push from view a to view b, with "-" where there is
            // no view. A completed slide gives "none --", and changes made at once log no
            // completion.
            heard.push_back(std::string(nameOf(change.action)) + " " + name(change.oldView) + name(change.newView));
        });
        navigator->addEventListener(ViewNavigatorEvent::VIEW_CHANGING, record);
        navigator->addEventListener(ViewNavigatorEvent::VIEW_CHANGE_COMPLETE, record);
        stage().addChild(navigator);
        first = current();
    }

    Ref<Page> current() { return as<Page>(navigator->currentView()); }
    Ref<Page> push(const std::string& name, const Ref<IViewTransition>& transition = nullptr) {
        return as<Page>(navigator->pushView(classFor<Page>(), {{"name", name}}, "of " + name, transition));
    }
    void expectAtRestOn(const Ref<Page>& page) {
        // Long enough for any slide in these tests to end, including one that was interrupted.
        host.advanceTime(1000);
        EXPECT_THAT(navigator->children(), ElementsAre(page));
        EXPECT_EQ(current(), page);
        EXPECT_EQ(page->x(), 0);
        EXPECT_EQ(page->teardowns, 0);
    }

    Ref<OpenNavigator> navigator;
    Ref<Page> first;
    Ref<IViewTransition> atOnce = make<ViewNoneTransition>();
    std::vector<std::string> heard;
};

TEST_F(Navigators, ShowTheFirstViewOnceAndAtOnce) {
    EXPECT_EQ(first->x(), 0);
    EXPECT_EQ(first->navigator(), navigator);
    // Joining the stage a second time must not push the first view again.
    stage().addChild(stage().removeChild(navigator));
    expectAtRestOn(first);
    EXPECT_THAT(heard, ElementsAre("push -a"));
}

TEST_F(Navigators, SlideDestroyACoveredViewAndMakeItAnewOnReturn) {
    const auto second = push("b");
    host.advanceTime(300);
    EXPECT_LT(first->x(), 0);
    // Both views move together, one stage width of 800 apart. The covered one is destroyed only
    // after the slide has ended.
    EXPECT_NEAR(second->x() - first->x(), 800, 1e-6);
    EXPECT_EQ(first->teardowns, 0);
    expectAtRestOn(second);
    EXPECT_EQ(first->teardowns, 1);

    EXPECT_EQ(navigator->popView(), second);
    // The first page was destroyed when it was covered, so returning makes a new one with the same
    // context, which enters from the left.
    EXPECT_NE(current(), first);
    EXPECT_EQ(current()->x(), -800);
    EXPECT_EQ(current()->context(), "home");
    EXPECT_EQ(current()->resizes, 2);
    EXPECT_EQ(navigator->base().poppedViewReturnedObject(), "from b");
    EXPECT_EQ(navigator->base().poppedViewContext(), "of b");
    expectAtRestOn(current());
    EXPECT_THAT(heard, ElementsAre("push -a", "push ab", "none --", "pop ba", "none --"));
}

TEST_F(Navigators, KeepTheViewThatAQuickPopMakesCurrentAgain) {
    // The null transition stands for the default slide. In both rounds the pop comes 200 ms into
    // the push, before the first page has been destroyed, so that same page must stay.
    for (const auto& transition : {Ref<IViewTransition>(), atOnce}) {
        const auto second = push("b");
        host.advanceTime(200);
        navigator->popView(transition);
        expectAtRestOn(first);
        EXPECT_EQ(second->teardowns, 1);
    }
}

TEST_F(Navigators, NeverLetAnOldSlideDestroyAViewThatWasMadeAnew) {
    push("b");
    host.advanceTime(200);
    navigator->popView();
    host.advanceTime(200);
    push("c");
    host.advanceTime(400);
    navigator->popView();
    // The page is looked up after the pop. It must have no teardown while the first page has one,
    // so they are different objects and no earlier slide has destroyed the new one.
    expectAtRestOn(current());
    EXPECT_EQ(first->teardowns, 1);
}

TEST_F(Navigators, ReplaceAndPopSeveralDestroyingOnlyWhatAChangeHides) {
    first->setDestructionPolicy(ViewDestructionPolicy::Never);
    navigator->setDefaultTransition(atOnce);
    const auto replaced = push("b");
    const auto ready = make<Page>();
    ready->setName("c");
    ready->setDestructionPolicy(ViewDestructionPolicy::Never);
    // A finished view is used as it is, so the name given here is not applied and the log says
    // "replace bc".
    EXPECT_EQ(navigator->replaceView(ready, {{"name", "ignored"}}), ready);
    EXPECT_EQ(navigator->length(), 2);
    const auto top = push("d");
    EXPECT_EQ(navigator->popToFirstView(), top);
    expectAtRestOn(first);
    // The "ready" page is removed from the stack as well, but its policy Never spares it.
    EXPECT_THAT((std::array{replaced->teardowns, ready->teardowns, top->teardowns}), ElementsAre(1, 0, 1));

    EXPECT_EQ(navigator->popToFirstView(), nullptr);
    // A plain container that is no IView can be pushed too.
    const auto plain = navigator->pushView(classFor<Container>(), {{"name", "e"}});
    EXPECT_EQ(navigator->popAll(), plain);
    // With the stack empty, these calls return null and leave no entry in the log.
    EXPECT_EQ(navigator->popAll(), nullptr);
    EXPECT_EQ(navigator->popView(), nullptr);
    EXPECT_EQ(navigator->replaceView(ready), nullptr);
    EXPECT_THAT(navigator->children(), IsEmpty());
    EXPECT_THAT(heard,
                ElementsAre("push -a", "push ab", "replace bc", "push cd", "popToFirst da", "push ae", "popAll e-"));
}

TEST_F(Navigators, ChangeNothingWhenCancelledOrGivenNoView) {
    const auto second = push("b", atOnce);
    EXPECT_THAT(errorOf([&] { navigator->pushView(7); }), testing::HasSubstr("must be a display object"));
    // Added after the recorder, this cancels each later change, so all five calls below return
    // null and the stack keeps its two views.
    navigator->addEventListener(ViewNavigatorEvent::VIEW_CHANGING,
                                Listener([](Event& event) { event.preventDefault(); }));
    EXPECT_THAT(
        (std::vector<Ref<DisplayObject>>{push("c"), navigator->replaceView(classFor<Page>()), navigator->popView(),
                                         navigator->popToFirstView(), navigator->popAll()}),
        testing::Each(nullptr));
    EXPECT_EQ(navigator->length(), 2);
    expectAtRestOn(second);
}

TEST_F(Navigators, FollowTheStageUntilGivenASize) {
    host.screen().resize(640, 480);
    EXPECT_EQ(navigator->scrollRect(), (Rect{0, 0, 640, 480}));
    navigator->setWidth(300);
    host.screen().resize(500, 400);
    // Setting only the width also stops the height from following the stage, so it stays at 480.
    EXPECT_EQ(navigator->scrollRect(), (Rect{0, 0, 300, 480}));
    EXPECT_EQ(first->resizes, 3);

    navigator->setTransitionDuration(0.1);
    EXPECT_EQ(push("b")->x(), 300);
    host.advanceTime(150);
    EXPECT_EQ(navigator->numChildren(), 1);
}

}  // namespace
}  // namespace tw
