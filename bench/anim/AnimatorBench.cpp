// The animate phase with 100 cat-sized animators: a rig of 14 body parts, a controller of 24
// states (clips with 16 curves of 4-5 keys, events on the walk), 12 any-state transitions and
// 14 parameters, the animators spread over the states and some of them cross-fading.
// Budget: 0.1 ms per frame for all 100.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/AnimationService.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/scene/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/GameHarness.h"

namespace {

// Clip picks from this list modulo 14, so the number of entries and that divisor must change
// together. The names serve both as curve paths and as the names of the child objects.
const char* kParts[] = {"Body", "Belly", "Head", "Muzzle", "LeftEar", "RightEar", "LeftEye",
                        "RightEye", "Nose", "Tail", "LeftFrontPaw", "RightFrontPaw", "LeftBackPaw", "RightBackPaw"};

// Receives the events of the walk and run clips, so that firing them calls a real method on each
// cat.
class Feet : public eng::Behaviour {
    PAW_COMPONENT(Feet)
    int steps = 0;
    void OnStepCall(int) { benchmark::DoNotOptimize(++steps); }
};

// Builds one clip as JSON. Even curves turn a part and have 4 keys, ending at 0.75; odd ones move
// a part and have 5 keys, ending at 1.0. The seed shifts both the part and the key values, so each
// state gets a clip of its own.
std::string Clip(int seed, bool events) {
    std::string curves;
    for (int c = 0; c < 16; ++c) {
        const char* part = kParts[(c + seed) % 14];
        bool rotation = c % 2 == 0;
        std::string keys;
        for (int k = 0; k < 4 + c % 2; ++k) {
            float t = k * 0.25f;
            // Gives a repeatable whole number from -5 to 5. For k = 2, c = 3, seed = 1 the sum is
            // 18, 18 % 11 is 7, and v is 2; as c is odd this is a position key, written as 0.02.
            // Rotation keys use v * 3, so they stay within -15 to 15.
            float v = static_cast<float>((k * 7 + c + seed) % 11) - 5;
            keys += (k ? ", [" : "[") + std::to_string(t) + ", " + std::to_string(rotation ? v * 3 : v * 0.01f) + ", " +
                    std::to_string(rotation ? v : 0.5f) + ", 0]";
        }
        curves += std::string(c ? ", " : "") + R"({"path": ")" + part + R"(", "property": ")" +
                  (rotation ? "localRotation" : "localPosition") + R"(", "keys": [)" + keys + "]}";
    }
    std::string ev = events ? R"(, "events": [{"time": 0.2, "function": "OnStepCall", "int": 1}, {"time": 0.7, "function": "OnStepCall", "int": 2}])" : "";
    return R"({"length": 1, "curves": [)" + curves + "]" + ev + "}";
}

// Assembles the controller text in three parts, parameters, states and any-state transitions, and
// joins them at the end. Names in transitions and conditions are plain text that the C++ compiler
// cannot check, so renaming a state or parameter means changing it everywhere here and in the
// benchmark below.
std::string CatController() {
    std::string params = R"({"name": "Listen", "type": "Bool"}, {"name": "Speak", "type": "Bool"},
        {"name": "Move", "type": "Bool"}, {"name": "Grounded", "type": "Bool", "default": true},
        {"name": "Scratch", "type": "Bool"}, {"name": "MoveSpeed", "type": "Float", "default": 1},
        {"name": "RotateSpeed", "type": "Float"}, {"name": "TouchType", "type": "Int"},
        {"name": "ActionType", "type": "Int"}, {"name": "EnterTouch", "type": "Trigger"},
        {"name": "EnterAction", "type": "Trigger"}, {"name": "EnterGame", "type": "Trigger"},
        {"name": "Jump", "type": "Trigger"}, {"name": "Attack", "type": "Trigger"})";
    std::string states;
    std::string any;
    // Appends one state to the list, with a comma before all but the first. Each state takes its
    // speed from MoveSpeed, whose default is 1, and each call passes a different seed.
    auto state = [&](const std::string& name, const std::string& tag, int seed, bool loop, const std::string& transitions,
                     bool events = false) {
        states += std::string(states.empty() ? "" : ", ") + R"({"name": ")" + name + R"(", "tag": ")" + tag +
                  R"(", "loop": )" + (loop ? "true" : "false") + R"(, "speedParameter": "MoveSpeed", "clip": )" +
                  Clip(seed, events) + R"(, "transitions": [)" + transitions + "]}";
    };
    // Has no condition: the state leaves for Idle at 0.9 of its clip with a fade of 0.1. One-shot
    // states use it, as do the looping Sleep and Eat.
    const std::string backToIdle = R"({"to": "Idle", "exitTime": 0.9, "duration": 0.1})";
    // The last transition has no condition, so even a cat with no parameter set leaves Idle for
    // Walk at 0.95. Walk in turn goes back at 0.5, which keeps untouched cats moving through
    // fades.
    state("Idle", "Idle", 0, true,
          R"({"to": "Walk", "duration": 0.2, "conditions": [{"parameter": "Move", "mode": "If"}]},
             {"to": "Listen", "duration": 0.2, "conditions": [{"parameter": "Listen", "mode": "If"}]},
             {"to": "Talk", "duration": 0.2, "conditions": [{"parameter": "Speak", "mode": "If"}]},
             {"to": "Walk", "exitTime": 0.95, "duration": 0.25})");
    state("Walk", "Run", 1, true,
          R"({"to": "Run", "duration": 0.2, "conditions": [{"parameter": "RotateSpeed", "mode": "Greater", "threshold": 0.5}]},
             {"to": "Idle", "exitTime": 0.5, "duration": 0.25})",
          true);
    state("Run", "Run", 2, true, R"({"to": "Walk", "duration": 0.2, "conditions": [{"parameter": "RotateSpeed", "mode": "Less", "threshold": 0.5}]})", true);
    state("Listen", "Talk", 3, true, R"({"to": "Idle", "duration": 0.2, "conditions": [{"parameter": "Listen", "mode": "IfNot"}]})");
    state("Talk", "Talk", 4, true, R"({"to": "Idle", "duration": 0.2, "conditions": [{"parameter": "Speak", "mode": "IfNot"}]})");
    // Seeds run on from the states above: 5 to 10 for the touches, 11 to 15 for the actions, then
    // 16 upwards.
    for (int i = 1; i <= 6; ++i) state("Touch" + std::to_string(i), "PartsAni", 4 + i, false, backToIdle);
    for (int i = 1; i <= 5; ++i) state("action" + std::to_string(i), "BigAction", 10 + i, false, backToIdle);
    state("EnterGame", "EnterGame", 16, false, backToIdle);
    state("Jump", "Jump", 17, false, backToIdle);
    state("Attack", "Attack", 18, false, backToIdle);
    state("Scratch", "Attack", 19, true, R"({"to": "Idle", "duration": 0.2, "conditions": [{"parameter": "Scratch", "mode": "IfNot"}]})");
    state("Sleep", "Sleep2", 20, true, backToIdle);
    state("Eat", "Eat", 21, true, backToIdle);
    // The trigger says that a touch happened and TouchType says which one: EnterTouch with
    // TouchType 3 leads to Touch3. Both conditions must hold, so the number alone starts nothing.
    for (int i = 1; i <= 6; ++i)
        any += std::string(any.empty() ? "" : ", ") + R"({"to": "Touch)" + std::to_string(i) +
               R"(", "duration": 0.1, "conditions": [{"parameter": "EnterTouch", "mode": "If"}, {"parameter": "TouchType", "mode": "Equals", "threshold": )" +
               std::to_string(i) + "}]}";
    // The comma can be unconditional here, since the touch loop has already put entries in the
    // list.
    for (int i = 1; i <= 5; ++i)
        any += R"(, {"to": "action)" + std::to_string(i) +
               R"(", "duration": 0.1, "conditions": [{"parameter": "EnterAction", "mode": "If"}, {"parameter": "ActionType", "mode": "Equals", "threshold": )" +
               std::to_string(i) + "}]}";
    any += R"(, {"to": "EnterGame", "duration": 0.1, "conditions": [{"parameter": "EnterGame", "mode": "If"}]})";
    return R"({"parameters": [)" + params + R"(], "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [)" + states +
           R"(], "anyState": [)" + any + "]}]}";
}

void AnimateHundredCats(benchmark::State& state) {
    eng::test::GameHarness h;
    // Ties the function name written in the clips to the method on Feet; the two strings must
    // match.
    eng::AnimationEvents::Register<Feet>("OnStepCall", &Feet::OnStepCall);
    std::string error;
    auto controller = eng::AnimatorControllerLoader::FromJsonText(CatController(), "cat.json", error);
    // A controller that fails to load marks the benchmark as skipped with the loader's message,
    // instead of timing cats that have nothing to play.
    if (!controller) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::vector<eng::Animator*> cats;
    for (int i = 0; i < 100; ++i) {
        eng::GameObject* cat = eng::GameObject::Create("Cat");
        // The curve paths are bare part names, so each part is a direct child of the object that
        // carries the Animator.
        for (const char* part : kParts) eng::GameObject::Create(part)->transform().SetParent(&cat->transform(), false);
        cat->AddComponent<Feet>();
        auto* animator = cat->AddComponent<eng::Animator>();
        animator->runtimeAnimatorController = controller;
        cats.push_back(animator);
    }
    h.Step();
    // Spread them: some walk, some run, some react to touches, most idle.
    for (int i = 0; i < 100; ++i) {
        eng::Animator* a = cats[static_cast<size_t>(i)];
        // The groups are picked by index: 25 cats get Move, 13 get RotateSpeed 1, which matters
        // once they are in Walk, and 10 get a touch. Cat 13 is in the first and last groups, with
        // TouchType 1 + 13 % 6 = 2.
        if (i % 4 == 1) a->SetBool("Move", true);
        if (i % 8 == 2) a->SetFloat("RotateSpeed", 1);
        if (i % 10 == 3) {
            a->SetInteger("TouchType", 1 + i % 6);
            a->SetTrigger("EnterTouch");
        }
    }
    for (int i = 0; i < 90; ++i) h.Step();  // 1.5 s: states and fades in every phase
    auto& service = h.app().Service<eng::AnimationService>();
    int frame = 0;
    for (auto _ : state) {
        // Calls the animation service directly instead of h.Step(), so the other phases of a frame
        // stay out of the timing. The few parameter calls below are inside the timed loop and do
        // count.
        service.OnAnimate();
        // Keep the graph busy: every frame one cat is touched and one asked for an action.
        eng::Animator* touched = cats[static_cast<size_t>(frame % 100)];
        // Cycles through 1 to 6, the values the Touch transitions compare with; ActionType below
        // cycles through 1 to 5 in the same way.
        touched->SetInteger("TouchType", 1 + frame % 6);
        touched->SetTrigger("EnterTouch");
        // 37 shares no factor with 100, so each cat gets its turn within 100 frames, in a
        // scattered order: 0, 37, 74, 11. The cat touched and the cat asked to act are the same
        // only on every 25th frame.
        eng::Animator* acting = cats[static_cast<size_t>((frame * 37) % 100)];
        acting->SetInteger("ActionType", 1 + frame % 5);
        acting->SetTrigger("EnterAction");
        ++frame;
    }
    state.SetLabel("100 animators, budget 100 us");
}
// Reported in microseconds, so the result reads directly against the 100 us in the label.
BENCHMARK(AnimateHundredCats)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
