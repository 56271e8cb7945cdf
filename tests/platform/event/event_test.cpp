/*
 * Checks a callback list in which Subscribe returns a token, Invoke passes its arguments to the
 * subscribers in the order they joined, and Unsubscribe takes the token back. The later tests
 * change the list from inside a running call: removals count at once, while additions wait for the
 * next Invoke. Callbacks write to locals captured by reference, so the recorded sequence shows
 * exactly who ran and when.
 */
#include "platform/event/event.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using Platform::Event;
using Platform::EventToken;

TEST(Event, CallsSubscribersInOrderWithTheArguments) {
    Event<int, const std::string&> event;
    std::vector<std::string> calls;
    EventToken a = event.Subscribe(
        [&](int n, const std::string& s) { calls.push_back("a" + s + std::to_string(n)); });
    event.Subscribe(
        [&](int n, const std::string& s) { calls.push_back("b" + s + std::to_string(n)); });
    // Zero has to stay free, because holders use it as the value for a token they don't have yet.
    EXPECT_NE(a, 0u);
    event.Invoke(1, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"ax1", "bx1"}));
    EXPECT_EQ(event.Count(), 2);

    event.Unsubscribe(a);
    // Removing the same token twice, or one that was never issued, changes nothing: the count
    // drops from 2 to 1 and stays there.
    event.Unsubscribe(a);
    event.Unsubscribe(12345);
    EXPECT_EQ(event.Count(), 1);
    calls.clear();
    event.Invoke(2, "y");
    EXPECT_EQ(calls, (std::vector<std::string>{"by2"}));

    event.Clear();
    EXPECT_EQ(event.Count(), 0);
    event.Invoke(3, "z");
    EXPECT_EQ(calls.size(), 1u);
}

TEST(Event, TokensFromAnotherEventRemoveNothing) {
    Event<> first, second;
    EventToken t = first.Subscribe([] {});
    second.Subscribe([] {});
    // Tokens must differ between events. If each event numbered its own from the same start, this
    // call would remove the second event's only subscriber.
    second.Unsubscribe(t);
    EXPECT_EQ(second.Count(), 1);
}

TEST(Event, SubscribersMayChangeTheListWhileItRuns) {
    Event<> event;
    std::vector<std::string> calls;
    EventToken self = 0, victim = 0;
    // The callback needs its own token, which exists only once Subscribe returns, so it captures
    // the variable by reference; a copy would still hold 0.
    self = event.Subscribe([&] {
        calls.push_back("self");
        event.Unsubscribe(self);
    });
    event.Subscribe([&] {
        calls.push_back("killer");
        event.Unsubscribe(victim);
        // The fifth entry makes the list reallocate while this callback is running.
        event.Subscribe([&] { calls.push_back("late"); });
    });
    victim = event.Subscribe([&] { calls.push_back("victim"); });
    event.Subscribe([&] { calls.push_back("last"); });

    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "killer", "last"}));
    EXPECT_EQ(event.Count(), 3);  // killer, last, one late

    calls.clear();
    // The killer adds a second late entry in this round, but only the one from the first round
    // runs.
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"killer", "last", "late"}));
}

TEST(Event, ClearAndNestedInvokeDuringACall) {
    Event<int> event;
    std::vector<int> seen;
    event.Subscribe([&](int depth) {
        seen.push_back(depth);
        if (depth == 0) event.Invoke(1);
    });
    event.Subscribe([&](int depth) {
        seen.push_back(10 + depth);
        if (depth == 0) event.Clear();
    });
    event.Subscribe([&](int depth) { seen.push_back(20 + depth); });
    event.Invoke(0);
    // The outer call records 0, and its nested Invoke(1) runs all three subscribers: 1, 11, 21.
    // Back in the outer call the second subscriber records 10 and clears the list, so 20 never
    // appears.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 11, 21, 10}));
    EXPECT_EQ(event.Count(), 0);
}

TEST(Event, AThrowingSubscriberLeavesTheEventUsable) {
    Event<> event;
    EventToken thrower = 0;
    int calls = 0;
    thrower = event.Subscribe([&] {
        event.Unsubscribe(thrower);
        throw std::runtime_error("boom");
    });
    event.Subscribe([&] { ++calls; });
    // The exception leaves Invoke before the second subscriber is reached, yet the removal made
    // just before the throw must hold. The next Invoke then brings calls to 1.
    EXPECT_THROW(event.Invoke(), std::runtime_error);
    EXPECT_EQ(event.Count(), 1);
    event.Invoke();
    EXPECT_EQ(calls, 1);
}
