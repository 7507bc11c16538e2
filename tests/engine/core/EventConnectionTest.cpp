#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Event.h"

namespace eng {
namespace {

TEST(EventConnection, TheHandlerStaysSubscribedWhileTheConnectionLives) {
    Event<int> changed;
    std::vector<int> seen;
    {
        EventConnection connection = changed.Connect([&](int v) { seen.push_back(v); });
        changed.Raise(1);
        EventConnection moved = std::move(connection);  // a new owner keeps it
        EXPECT_FALSE(connection.Connected());
        changed.Raise(2);
    }
    changed.Raise(3);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_TRUE(changed.Empty());
}

TEST(EventConnection, AssigningOrDisconnectingEndsTheOldSubscription) {
    Event<> ping;
    int first = 0, second = 0;
    EventConnection connection = ping.Connect([&] { ++first; });
    connection = ping.Connect([&] { ++second; });
    ping.Raise();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    connection.Disconnect();
    connection.Disconnect();  // twice is harmless
    ping.Raise();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(ping.Count(), 0u);
}

TEST(EventConnection, AnEventThatGoesFirstLeavesTheConnectionHarmless) {
    EventConnection connection;
    {
        Event<> shortLived;
        connection = shortLived.Connect([] {});
    }
    EXPECT_TRUE(connection.Connected());
    connection.Disconnect();  // no access to the gone event
    EXPECT_FALSE(connection.Connected());
}

TEST(EventConnection, AHandlerMayEndItsOwnConnectionWhileRaised) {
    Event<> ping;
    int calls = 0;
    EventConnection connection;
    connection = ping.Connect([&] {
        ++calls;
        connection.Disconnect();
    });
    ping.Raise();
    ping.Raise();
    EXPECT_EQ(calls, 1);
}

TEST(EventSubscribeOnce, AContinuationRunsOnceAndIsGoneBeforeItRuns) {
    Event<int> closed;
    std::vector<int> seen;
    closed.Subscribe([](int) {});  // a first handler that stays
    closed.SubscribeOnce([&](int v) {
        seen.push_back(v);
        EXPECT_EQ(closed.Count(), 1u) << "unsubscribed first thing";
        closed.SubscribeOnce([&](int w) { seen.push_back(w * 10); });  // the next continuation
    });
    closed.Raise(1);
    closed.Raise(2);
    closed.Raise(3);
    EXPECT_EQ(seen, (std::vector<int>{1, 20}));
    EXPECT_EQ(closed.Count(), 1u);
}

TEST(EventSubscribeOnce, AContinuationCanBeCancelledByItsToken) {
    Event<> closed;
    bool ran = false;
    EventToken token = closed.SubscribeOnce([&] { ran = true; });
    EXPECT_TRUE(closed.Unsubscribe(token));
    closed.Raise();
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace eng
