/*
 * Sends events through a two-node tree and checks which listeners hear them, in what order and
 * what the dispatch returns. Leaf bubbles to root through a raw parent pointer, and listeners
 * append one character each to a shared string, so a whole route is compared as one word. Further
 * cases let listeners end the route, change the tree or pass the event on while it is being
 * dispatched.
 */
#include <gtest/gtest.h>

#include "runtime/events/EventDispatcher.h"

namespace tw {
namespace {

class Node : public EventDispatcher {
public:
    void count() { ++heard; }

    Node* above = nullptr;
    int heard = 0;

protected:
    // Dispatch learns its route from this override, so null makes a node the top of its tree.
    [[nodiscard]] EventDispatcher* eventParent() const override { return above; }
};

class Dispatch : public testing::Test {
protected:
    Dispatch() { leaf->above = root.get(); }

    // The mark is written before the optional event method runs, so a listener that stops the
    // event still shows up in the order.
    Listener note(char mark, void (Event::*then)() = nullptr) {
        return Listener([this, mark, then](Event& event) {
            order += mark;
            if (then) (event.*then)();
        });
    }

    Ref<Node> root = make<Node>();
    Ref<Node> leaf = make<Node>();
    std::string order;
};

TEST_F(Dispatch, GoesDownThenByPriorityAtTheTargetThenUp) {
    root->addEventListener("e", note('u'));
    root->addEventListener("e", note('d'), {.capture = true});
    leaf->addEventListener("e", note('2'));
    leaf->addEventListener("e", note('3', &Event::preventDefault));
    leaf->addEventListener("e", note('1'), {.priority = 1});
    leaf->addEventListener("e", note('x'), {.capture = true});

    // The first event bubbles and can be cancelled, giving "d123u" and false. The second does
    // neither, so 'u' is absent and preventDefault leaves the result true. The leaf's capture
    // listener 'x' stays silent because the leaf is the target.
    EXPECT_FALSE(leaf->dispatchEvent(Event("e", true, true)));
    EXPECT_TRUE(leaf->dispatchEvent(Event("e")));
    EXPECT_EQ(order, "d123ud123");
}

TEST_F(Dispatch, StopsAfterTheObjectOrAtOnce) {
    for (const auto stop : {&Event::stopPropagation, &Event::stopImmediatePropagation}) {
        // The type is the length so far, "0" and then "2", so the second round does not wake the
        // first round's listeners.
        const auto type = std::to_string(order.size());
        leaf->addEventListener(type, note('1', stop));
        leaf->addEventListener(type, note('2'));
        root->addEventListener(type, note('u'));
        leaf->dispatchEvent(Event(type, true));
    }
    EXPECT_EQ(order, "121");
}

TEST_F(Dispatch, KnowsAListenerByReceiverAndFunction) {
    auto shortLived = make<Node>();
    root->addEventListener("e", {shortLived.get(), &Node::count});
    root->addEventListener("e", {leaf.get(), &Node::count});
    root->addEventListener("e", {leaf.get(), &Node::count});
    shortLived.reset();
    root->dispatchEvent(Event("e"));
    EXPECT_EQ(leaf->heard, 1);

    root->removeEventListener("e", {leaf.get(), &Node::count});
    EXPECT_FALSE(root->hasEventListener("e"));
}

TEST_F(Dispatch, SurvivesListenersThatAddRemoveAndDestroy) {
    const Listener doomed = note('x');
    root->addEventListener("e", note('u'));
    // Removal takes effect at once, an added listener waits for a later dispatch, and both nodes
    // must stay alive until the route ends although their last outside references go here.
    leaf->addEventListener("e", Listener([&](Event&) {
                               leaf->removeEventListener("e", doomed);
                               leaf->addEventListener("e", note('y'));
                               leaf.reset();
                               root.reset();
                           }));
    leaf->addEventListener("e", doomed);
    leaf->addEventListener("e", note('1'));
    leaf->dispatchEvent(Event("e", true));
    EXPECT_EQ(order, "1u");
}

TEST_F(Dispatch, AnEventPassedOnComesBackUnchanged) {
    const auto relay = make<Node>();
    // Stopping the relayed event must not stop the outer one, whose target must again be the leaf
    // when it reaches root.
    relay->addEventListener("e", note('r', &Event::stopImmediatePropagation));
    leaf->addEventListener("e", Listener([&](Event& event) { relay->dispatchEvent(event); }));
    root->addEventListener("e", Listener([&](Event& event) { order += event.target() == leaf.get() ? 'u' : '?'; }));
    leaf->dispatchEvent(Event("e", true));
    EXPECT_EQ(order, "ru");
}

}  // namespace
}  // namespace tw
