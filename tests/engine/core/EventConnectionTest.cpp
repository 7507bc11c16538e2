#include <gtest/gtest.h>

#include <functional>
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

TEST(EventConnectOnce, AContinuationRunsOnceAndIsGoneBeforeItRuns) {
    Event<int> closed;
    std::vector<int> seen;
    closed.Subscribe([](int) {});  // a first handler that stays
    EventConnection continuation = closed.ConnectOnce([&](int v) {
        seen.push_back(v);
        EXPECT_EQ(closed.Count(), 1u) << "unsubscribed first thing";
    });
    closed.Raise(1);
    closed.Raise(2);
    EXPECT_EQ(seen, (std::vector<int>{1}));
    EXPECT_EQ(closed.Count(), 1u);
    continuation.Disconnect();  // after it ran: harmless, and the first handler stays
    EXPECT_EQ(closed.Count(), 1u);
}

// A continuation that arms the next one in the connection that holds it: the new one waits for
// the next raise instead of running in this one, and nothing is left behind twice.
TEST(EventConnectOnce, AContinuationReArmedInsideItsOwnCallRunsOnTheNextRaise) {
    Event<int> closed;
    std::vector<int> seen;
    EventConnection pending;
    std::function<void(int)> arm = [&](int v) {
        seen.push_back(v);
        pending = closed.ConnectOnce(arm);
    };
    pending = closed.ConnectOnce(arm);
    closed.Raise(1);
    EXPECT_EQ(closed.Count(), 1u);
    closed.Raise(2);
    closed.Raise(3);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    pending = {};
    closed.Raise(4);
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_TRUE(closed.Empty());
}

TEST(EventConnectOnce, ArmingAgainOrLettingTheConnectionGoEndsTheWaitingContinuation) {
    Event<> closed;
    int first = 0, second = 0;
    EventConnection pending = closed.ConnectOnce([&] { ++first; });
    pending = closed.ConnectOnce([&] { ++second; });  // re-armed before the close: one close, one run
    closed.Raise();
    closed.Raise();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    {
        EventConnection gone = closed.ConnectOnce([&] { ++first; });
    }
    closed.Raise();
    EXPECT_EQ(first, 0) << "an owner that went first is not called back";
    EXPECT_TRUE(closed.Empty());
}

}  // namespace
}  // namespace eng
