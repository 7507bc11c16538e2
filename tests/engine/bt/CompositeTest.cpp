#include <gtest/gtest.h>

#include "engine/bt/Parallel.h"
#include "engine/core/Random.h"
#include "tests/engine/bt/TestTasks.h"
#include "tests/support/GameHarness.h"

namespace eng::bt::test {
namespace {

std::string Leaf(const std::string& name, const std::string& script) {
    return R"({"type": "Scripted", "name": ")" + name + R"(", "script": ")" + script + R"("})";
}

// A tree whose root is `root` over leaves A, B, C with the given scripts; never restarts.
std::string Tree(const std::string& root, const std::string& a, const std::string& b, const std::string& c) {
    return R"({"root": {"type": ")" + root + R"(", "children": [)" + Leaf("A", a) + "," + Leaf("B", b) + "," +
           Leaf("C", c) + "]}}";
}

class CompositeTest : public ::testing::Test {
protected:
    CompositeTest() { Trace().clear(); }
    // Ticks until the root finishes; the root's answer and the number of ticks.
    std::pair<TaskStatus, int> RunOnce(BehaviourTree* tree) {
        tree->restartWhenComplete = false;
        for (int tick = 1; tick <= 20; ++tick) {
            tree->Tick();
            if (tree->ExecutionStatus() != TaskStatus::Running) return {tree->ExecutionStatus(), tick};
        }
        return {TaskStatus::Running, 20};
    }
    std::string Updated() const {
        std::string who;
        for (auto& t : Trace())
            if (t.size() > 7 && t.compare(t.size() - 7, 7, ".update") == 0 && (who.empty() || who.back() != t[0]))
                who += t[0];
        return who;
    }
    eng::test::GameHarness h;
};

TEST_F(CompositeTest, SequencesAndSelectorsAnswerByTheirChildren) {
    struct Case {
        const char* root;
        const char* a;
        const char* b;
        const char* c;
        TaskStatus answer;
        const char* ran;  // who was updated, in order
        int ticks;
    };
    const Case cases[] = {
        {"Sequence", "S", "S", "S", TaskStatus::Success, "ABC", 1},
        {"Sequence", "S", "F", "S", TaskStatus::Failure, "AB", 1},
        {"Sequence", "RRS", "S", "F", TaskStatus::Failure, "ABC", 3},
        {"Selector", "F", "F", "F", TaskStatus::Failure, "ABC", 1},
        {"Selector", "F", "S", "F", TaskStatus::Success, "AB", 1},
        {"Selector", "F", "RS", "S", TaskStatus::Success, "AB", 2},
    };
    for (const Case& c : cases) {
        Trace().clear();
        auto* tree = TreeObject(Tree(c.root, c.a, c.b, c.c));
        auto [answer, ticks] = RunOnce(tree);
        EXPECT_EQ(answer, c.answer) << c.root << " " << c.a << "/" << c.b << "/" << c.c;
        EXPECT_EQ(Updated(), c.ran) << c.root << " " << c.a << "/" << c.b << "/" << c.c;
        EXPECT_EQ(ticks, c.ticks) << c.root << " " << c.a << "/" << c.b << "/" << c.c;
    }
}

TEST_F(CompositeTest, AParallelRunsAllAtOnceAndStopsTheOthersWhenOneFails) {
    auto* all = TreeObject(Tree("Parallel", "RS", "RRS", "S"));
    EXPECT_EQ(RunOnce(all), (std::pair{TaskStatus::Success, 3}));
    int cUpdates = 0;
    for (auto& t : Trace()) cUpdates += t == "C.update";
    EXPECT_EQ(cUpdates, 1) << "a child that succeeded is not run again";

    Trace().clear();
    auto* failing = TreeObject(Tree("Parallel", "RRRRS", "RF", "RRRRS"));
    EXPECT_EQ(RunOnce(failing), (std::pair{TaskStatus::Failure, 2}));
    EXPECT_NE(std::find(Trace().begin(), Trace().end(), "A.end"), Trace().end()) << "A was stopped";
    EXPECT_NE(std::find(Trace().begin(), Trace().end(), "C.end"), Trace().end()) << "C was stopped";
    EXPECT_TRUE(failing->ActiveTasks().empty());
}

TEST_F(CompositeTest, RandomCompositesTryEveryChildInASeededOrder) {
    auto orderOf = [&](const char* root, uint32_t seed) {
        Random::InitState(seed);
        Trace().clear();
        auto* tree = TreeObject(Tree(root, "F", "F", "F"));
        EXPECT_EQ(RunOnce(tree).first, TaskStatus::Failure);
        return Updated();
    };
    std::set<std::string> orders;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        std::string order = orderOf("RandomSelector", seed);
        EXPECT_EQ(order.size(), 3u);
        EXPECT_EQ(std::set<char>(order.begin(), order.end()).size(), 3u) << "each child once: " << order;
        EXPECT_EQ(order, orderOf("RandomSelector", seed)) << "the same seed, the same order";
        orders.insert(order);
    }
    EXPECT_GE(orders.size(), 4u) << "the order changes with the draw";

    Random::InitState(3);
    Trace().clear();
    auto* sequence = TreeObject(Tree("RandomSequence", "S", "S", "S"));
    EXPECT_EQ(RunOnce(sequence).first, TaskStatus::Success);
    EXPECT_EQ(Updated().size(), 3u);
}

}  // namespace
}  // namespace eng::bt::test
