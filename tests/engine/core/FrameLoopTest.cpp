#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/App.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/GameHarness.h"

namespace eng {
namespace {

std::vector<std::string> g_calls;

class Recorder : public Behaviour {
    PAW_COMPONENT(Recorder)
protected:
    void Awake() override { g_calls.push_back("Awake"); }
    void OnEnable() override { g_calls.push_back("OnEnable"); }
    void Start() override {
        g_calls.push_back("Start");
        StartCoroutine(EveryFrame());
    }
    void FixedUpdate() override { g_calls.push_back("FixedUpdate"); }
    void Update() override { g_calls.push_back("Update"); }
    void LateUpdate() override { g_calls.push_back("LateUpdate"); }
    void OnGUI() override { g_calls.push_back("OnGUI"); }
    void OnDisable() override { g_calls.push_back("OnDisable"); }
    void OnDestroy() override { g_calls.push_back("OnDestroy"); }
    void OnApplicationPause(bool paused) override { g_calls.push_back(paused ? "Pause" : "Resume"); }

private:
    // Waits before it logs, so the frame that runs Start shows neither entry. From the next frame
    // on, NextFrame comes after Update, and EndOfFrame follows OnGUI in the same frame.
    Co EveryFrame() {
        for (;;) {
            co_await Wait::NextFrame();
            g_calls.push_back("NextFrame");
            co_await Wait::EndOfFrame();
            g_calls.push_back("EndOfFrame");
        }
    }
};

Event<> g_ping;

// Listens to g_ping while enabled, through a connection the behaviour ends itself.
class PingListener : public Behaviour {
    PAW_COMPONENT(PingListener)
public:
    int heard = 0;

protected:
    void OnEnable() override { WhileEnabled(g_ping.Connect([this] { ++heard; })); }
};

// Logs into the same list as Recorder, which shows where the service hooks fall between component
// callbacks. Asking the App for the service is all the test does to have these called.
class HookService : public AppService {
public:
    void OnFrameBegin() override { g_calls.push_back("service:FrameBegin"); }
    void OnFixedStep() override { g_calls.push_back("service:FixedStep"); }
    void OnAnimate() override { g_calls.push_back("service:Animate"); }
    void OnRender() override { g_calls.push_back("service:Render"); }
    void OnFrameEnd() override { g_calls.push_back("service:FrameEnd"); }
};

class FrameLoopTest : public ::testing::Test {
protected:
    // The list outlives each test's harness, so entries from an earlier test must go before a new
    // one compares it.
    void SetUp() override { g_calls.clear(); }
    test::GameHarness h;
};

TEST_F(FrameLoopTest, CallbacksRunInTheFrameOrder) {
    h.app().Service<HookService>();
    GameObject::Create("probe")->AddComponent<Recorder>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Awake", "OnEnable"}));

    g_calls.clear();
    h.Step();  // 1/60 s: no fixed step yet (0.02 s)
    EXPECT_EQ(g_calls, (std::vector<std::string>{"service:FrameBegin", "Start", "Update", "service:Animate",
                                                 "LateUpdate", "service:Render", "OnGUI", "service:FrameEnd"}));
    g_calls.clear();
    h.Step();  // 2/60 s: one fixed step is due
    // The 2/60 = 0.0333 s gathered so far cover one fixed step of 0.02 s but not a second one.
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"service:FrameBegin", "FixedUpdate", "service:FixedStep", "Update", "NextFrame",
                                        "service:Animate", "LateUpdate", "service:Render", "OnGUI", "EndOfFrame",
                                        "service:FrameEnd"}));
}

TEST_F(FrameLoopTest, DisableAndDestroyCallbacksAndPause) {
    GameObject* go = GameObject::Create("probe");
    go->AddComponent<Recorder>();
    h.Step();
    g_calls.clear();
    h.app().SetPaused(true);
    h.app().SetPaused(true);  // no repeat for the same state
    h.app().SetPaused(false);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Pause", "Resume"}));

    g_calls.clear();
    Object::Destroy(go);
    EXPECT_TRUE(g_calls.empty()) << "destruction waits for the end of the frame";
    h.Step();
    // Looks at just the last two entries, so any frame callbacks logged before them do not matter;
    // disable must come right before destroy.
    EXPECT_EQ(g_calls.back(), "OnDestroy");
    EXPECT_EQ(g_calls[g_calls.size() - 2], "OnDisable");
}

TEST_F(FrameLoopTest, EnabledLifetimeConnectionsEndOnEveryWayOfBeingDisabled) {
    GameObject* go = GameObject::Create("listener");
    auto* listener = go->AddComponent<PingListener>();
    g_ping.Raise();
    EXPECT_EQ(listener->heard, 1);

    listener->enabled(false);
    g_ping.Raise();
    EXPECT_EQ(listener->heard, 1) << "disabled: not listening";
    listener->enabled(true);
    g_ping.Raise();
    EXPECT_EQ(listener->heard, 2) << "enabled again: one subscription, not two";

    go->SetActive(false);
    g_ping.Raise();
    EXPECT_EQ(listener->heard, 2) << "object deactivated";
    go->SetActive(true);
    EXPECT_EQ(g_ping.Count(), 1u);

    Object::Destroy(go);
    h.Step();
    EXPECT_TRUE(g_ping.Empty()) << "destroyed: the handler is gone";
    g_ping.Raise();
}

TEST_F(FrameLoopTest, ClockScalesCapsAndCounts) {
    Time::timeScale(0.5f);
    // Steps the App itself to choose the frame time: 0.1 s * 0.5 = 0.05 s of game time.
    h.app().Step(0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    h.app().Step(1.0f);  // capped at maximumDeltaTime before scaling
    // The cap gives 1/3 s, and the scale halves it to about 0.167 s. The real-time clock takes the
    // frame uncapped, so it reads 0.1 + 1.0 = 1.1.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f / 3.0f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 1.1f);
    EXPECT_EQ(Time::frameCount(), 2);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

TEST(AppStatics, EachAppStartsFromFreshStatics) {
    uint64_t first;
    {
        // The inner scope ends this App before the next one is made, so the two never overlap and
        // the zero time scale has to be undone by the reset.
        test::GameHarness h;
        Time::timeScale(0);
        first = static_cast<uint64_t>(Random::Range(0, 1 << 30));
    }
    test::GameHarness h;
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(static_cast<uint64_t>(Random::Range(0, 1 << 30)), first) << "seed 1 again";
}

// Each case changes a process-wide static in one App; the next App must see it fresh again.
struct StaticCase {
    const char* name;
    // Receives the first App's harness, which the event system case needs to create its object.
    // The fresh check takes no harness, so the same function can be asked in both Apps.
    std::function<void(test::GameHarness&)> change;
    std::function<bool()> fresh;
};

TEST(AppStatics, EveryRegisteredStaticStartsFreshInANewApp) {
    const std::vector<StaticCase> cases = {
        {"lod bias", [](test::GameHarness&) { QualitySettings::lodBias(3.0f); },
         [] { return QualitySettings::lodBias() == 1.0f; }},
        {"shadow quality", [](test::GameHarness&) { QualitySettings::shadows(ShadowQuality::Disable); },
         [] { return QualitySettings::shadows() == ShadowQuality::All; }},
        {"current event system", [](test::GameHarness& h) { h.Create("Events")->AddComponent<EventSystem>(); },
         [] { return EventSystem::current() == nullptr; }},
    };
    for (const StaticCase& c : cases) {
        {
            test::GameHarness first;
            c.change(first);
            first.Step();
            // Shows that the change was visible in the first App. Without this, a setter that did
            // nothing would pass the check below.
            ASSERT_FALSE(c.fresh()) << c.name << ": the change did not take";
        }
        test::GameHarness next;
        EXPECT_TRUE(c.fresh()) << c.name;
    }
}

}  // namespace
}  // namespace eng
