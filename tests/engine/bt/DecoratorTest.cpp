#include <gtest/gtest.h>

#include "tests/engine/bt/TestTasks.h"
#include "tests/support/GameHarness.h"

namespace eng::bt::test {
namespace {

class DecoratorTest : public ::testing::Test {
protected:
    DecoratorTest() { Trace().clear(); }
    // The root's answer after each tick, as letters (S, F, R), for `ticks` ticks.
    static std::string Answers(BehaviourTree* tree, int ticks) {
        std::string out;
        for (int i = 0; i < ticks; ++i) {
            tree->Tick();
            TaskStatus s = tree->ExecutionStatus();
            out += s == TaskStatus::Success ? 'S' : s == TaskStatus::Failure ? 'F' : 'R';
        }
        return out;
    }
    static std::string Decorated(const std::string& decorator, const std::string& fields, const std::string& script) {
        return R"({"root": {"type": ")" + decorator + "\"" + fields +
               R"(, "children": [{"type": "Scripted", "name": "Child", "script": ")" + script + R"("}]}})";
    }
    static int Updates() {
        return static_cast<int>(std::count(Trace().begin(), Trace().end(), "Child.update"));
    }
    eng::test::GameHarness h;
};

TEST_F(DecoratorTest, EachDecoratorMapsOrRepeatsItsChild) {
    struct Case {
        const char* decorator;
        const char* fields;
        const char* script;
        int ticks;
        const char* answers;  // the root's answer per tick (the tree restarts after each finish)
        int updates;          // the child's updates over those ticks
    };
    const Case cases[] = {
        {"Inverter", "", "S", 2, "FF", 2},
        {"Inverter", "", "RF", 2, "RS", 2},
        {"ReturnSuccess", "", "F", 1, "S", 1},
        {"ReturnFailure", "", "RS", 2, "RF", 2},
        // Three runs of an instant child: one run per tick.
        {"Repeater", R"(, "count": 3)", "S", 4, "RRSR", 4},
        {"Repeater", R"(, "count": 2)", "RF", 4, "RRRF", 4},
        {"Repeater", R"(, "count": 5, "endOnFailure": true)", "F", 2, "FF", 2},
        {"Repeater", R"(, "repeatForever": true)", "F", 6, "RRRRRR", 6},
        {"Repeater", R"(, "count": 0)", "S", 2, "SS", 0},
        {"UntilSuccess", "", "F", 3, "RRR", 3},
        {"UntilSuccess", "", "RS", 2, "RS", 2},
        {"UntilFailure", "", "S", 3, "RRR", 3},
        {"UntilFailure", "", "F", 1, "F", 1},
    };
    for (const Case& c : cases) {
        Trace().clear();
        auto* tree = TreeObject(Decorated(c.decorator, c.fields, c.script));
        EXPECT_EQ(Answers(tree, c.ticks), c.answers) << c.decorator << c.fields << " over " << c.script;
        EXPECT_EQ(Updates(), c.updates) << c.decorator << c.fields << " over " << c.script;
    }
}

TEST_F(DecoratorTest, ACooldownRefusesToRunItsChildAgainForItsDuration) {
    auto* tree = TreeObject(Decorated("Cooldown", R"(, "duration": 0.5)", "S"));
    tree->enabled(true);
    h.Step();  // the child runs and the cooldown begins
    EXPECT_EQ(Updates(), 1);
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success);
    h.Step();
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Failure) << "cooling down: failed without running the child";
    EXPECT_EQ(Updates(), 1);
    h.RunFor(0.5f);
    EXPECT_EQ(Updates(), 2) << "after half a second of game time it runs again";
}

}  // namespace
}  // namespace eng::bt::test
