// What the cat costs a frame: "InDoorScene" with the cat walking a circle under the stick (its
// movement, animator, physics, water and sounds), "MainScene" with the cat idle and listening,
// one ground probe of fifteen line casts, and skinning the cat's body for a drawn frame (what
// a window adds to a frame the cat moved in).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/input/InputService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/scene/Transform.h"
#include "game/GameComponents.h"
#include "game/character/PlayerAniController.h"
#include "game/movement/PlayerMove.h"
#include "tests/support/GameHarness.h"

namespace {

void InDoorFrameWithTheCatWalking(benchmark::State& state) {
    eng::test::GameHarness h;
    cat::RegisterGameComponents();
    h.LoadScene("InDoorScene");
    h.RunFor(2.5f);
    h.app().Service<eng::InputService>().SetVirtualStick(eng::Vector2{0.3f, 1});
    h.RunFor(0.5f);
    for (auto _ : state) h.Step();
    auto* move = eng::FindObjectOfType<cat::PlayerMove>();
    if (!move || !move->playerAnimator->GetCurrentAnimatorStateInfo(0).IsTag("Run"))
        return state.SkipWithError("the cat is not walking under the stick");
    state.SetLabel("walking");
}
BENCHMARK(InDoorFrameWithTheCatWalking);

void MainSceneFrameWithTheCatIdle(benchmark::State& state) {
    eng::test::GameHarness h;
    cat::RegisterGameComponents();
    h.LoadScene("MainScene");
    h.RunFor(2.5f);
    for (auto _ : state) h.Step();
}
BENCHMARK(MainSceneFrameWithTheCatIdle);

void GroundProbe(benchmark::State& state) {
    eng::test::GameHarness h;
    cat::RegisterGameComponents();
    h.LoadScene("InDoorScene");
    h.RunFor(2.5f);
    auto* move = eng::FindObjectOfType<cat::PlayerMove>();
    if (!move) return state.SkipWithError("InDoorScene has no PlayerMove: are the assets there?");
    // Over the floor the eighth probe hits; in the air all fifteen are cast.
    const bool air = state.range(0) == 1;
    if (air) move->transform().position(move->transform().position() + eng::Vector3{0, 3, 0});
    bool grounded = false;
    for (auto _ : state) benchmark::DoNotOptimize(grounded = move->GroundedData.Probe(move->transform()));
    if (grounded == air) return state.SkipWithError(air ? "the probe hit ground in the air" : "the probe missed the floor");
    state.SetLabel(air ? "in the air, 15 casts" : "on the floor");
}
BENCHMARK(GroundProbe)->Arg(0)->Arg(1);

void SkinTheCatsBody(benchmark::State& state) {
    eng::test::GameHarness h;
    cat::RegisterGameComponents();
    h.LoadScene("MainScene");
    h.RunFor(2.5f);
    eng::GameObject* head = eng::GameObject::Find("Cat/Model/HeadPivot/Head");
    eng::GameObject* leg = eng::GameObject::Find("Cat/Model/LeftFrontLeg");
    auto* skin = head ? head->GetComponent<eng::SkinnedMeshRenderer>() : nullptr;
    if (!skin || !leg) return state.SkipWithError("MainScene has no skinned cat: are the assets there?");
    float angle = 0;
    for (auto _ : state) {
        angle = angle > 40 ? 0 : angle + 1;  // a bone moved, as every frame of a clip does
        leg->transform().localRotation(eng::Quaternion::Euler(angle, 0, 0));
        benchmark::DoNotOptimize(skin->bakedMesh()->vertices.data());
    }
    state.SetLabel(std::to_string(skin->sharedMesh()->vertices.size()) + " vertices");
}
BENCHMARK(SkinTheCatsBody);

}  // namespace

BENCHMARK_MAIN();
