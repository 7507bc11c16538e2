#pragma once
// Shared pieces of the animation tests: controllers from inline JSON, a small rig with named
// children, a state hook and an event receiver that write what happened into one trace.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/anim/StateMachineBehaviours.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/GameHarness.h"

namespace eng::test {

inline std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

// Writes "<label> enter/update/exit <state name>" for every call.
class TraceHook : public StateMachineBehaviour {
public:
    static constexpr const char* kTypeName = "TraceHook";
    const char* TypeName() const override { return kTypeName; }
    std::string label = "hook";
    bool traceUpdates = false;
    void VisitFields(FieldVisitor& f) override {
        f("label", label);
        f("traceUpdates", traceUpdates);
    }
    void OnStateEnter(Animator* a, const AnimatorStateInfo&, int layer) override { Write("enter", a, layer); }
    void OnStateUpdate(Animator* a, const AnimatorStateInfo&, int layer) override {
        if (traceUpdates) Write("update", a, layer);
    }
    void OnStateExit(Animator* a, const AnimatorStateInfo&, int layer) override { Write("exit", a, layer); }

private:
    void Write(const char* what, Animator*, int) { Trace().push_back(label + " " + what); }
};

// Receives animation events of every argument kind.
class EventSink : public Behaviour {
    PAW_COMPONENT(EventSink)
    void Step(int n) { Trace().push_back("Step " + std::to_string(n)); }
    void Volume(float v) { Trace().push_back("Volume " + std::to_string(v)); }
    void Say(const std::string& s) { Trace().push_back("Say " + s); }
    void Poke() { Trace().push_back("Poke"); }
    void Vanish() {
        Trace().push_back("Vanish");
        Object::Destroy(&gameObject());
    }
    static void RegisterEvents() {
        AnimationEvents::Register<EventSink>("Step", &EventSink::Step);
        AnimationEvents::Register<EventSink>("Volume", &EventSink::Volume);
        AnimationEvents::Register<EventSink>("Say", &EventSink::Say);
        AnimationEvents::Register<EventSink>("Poke", &EventSink::Poke);
        AnimationEvents::Register<EventSink>("Vanish", &EventSink::Vanish);
    }
};

// A harness with 64 Hz frames (exact in binary, so state times land on their keys) and an
// object "Rig" with children "Body/Tail" and "Lamp".
class AnimFixture : public ::testing::Test {
protected:
    static HarnessOptions Options() {
        HarnessOptions options;
        options.frameDeltaTime = 1.0f / 64.0f;
        return options;
    }
    AnimFixture() : h(Options()) {
        StateMachineBehaviours::Register<TraceHook>();
        EventSink::RegisterEvents();
        Trace().clear();
        rig = h.Create("Rig");
        body = h.Create("Body");
        body->transform().SetParent(&rig->transform(), false);
        tail = h.Create("Tail");
        tail->transform().SetParent(&body->transform(), false);
        lamp = h.Create("Lamp");
        lamp->transform().SetParent(&rig->transform(), false);
    }

    static std::shared_ptr<AnimatorController> Controller(const std::string& json) {
        std::string error;
        auto controller = AnimatorControllerLoader::FromJsonText(json, "test.json", error);
        EXPECT_TRUE(controller) << error;
        return controller;
    }

    Animator* AddAnimator(const std::string& json) {
        auto* a = rig->AddComponent<Animator>();
        a->runtimeAnimatorController = Controller(json);
        return a;
    }

    std::string Current(Animator* a, int layer = 0) { return a->GetCurrentStateName(layer); }

    GameHarness h;
    GameObject* rig;
    GameObject* body;
    GameObject* tail;
    GameObject* lamp;
};

}  // namespace eng::test
