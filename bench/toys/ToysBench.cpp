// A frame of the toy scenes, headless, with everything the toys do going on: in "InDoorScene"
// the cat runs after the laser dot while the vase's shards tumble (the room is set up again
// every two seconds, outside the timing, so that both keep going); in "OutScene" eight rats
// walk and idle between the move areas while the toy mice run their loops.
#include <benchmark/benchmark.h>

#include "engine/input/InputService.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/scene/Transform.h"
#include "game/GameComponents.h"
#include "game/menus/UIWalkSceneOld.h"
#include "game/toys/LaserDetection.h"
#include "game/toys/PropsCollider.h"
#include "game/toys/RatAI.h"
#include "game/toys/RatManager.h"
#include "tests/support/GameHarness.h"

namespace {

constexpr int kFramesPerSetUp = 120;

// The laser on, the dot across the room, the vase broken on the table.
void ChaseAndShatter(eng::test::GameHarness& h) {
    h.LoadScene("InDoorScene");
    h.RunFor(0.6f);  // the first half second after a start counts as over the menus
    cat::UIWalkSceneOld::Instance->StartLaserLine();
    h.Step();
    eng::Vector3 at = eng::Camera::main()->WorldToScreenPoint({2.8f, 0, 0.0f});
    auto& input = h.app().Service<eng::InputService>();
    input.TouchDown(0, {at.x, at.y});
    h.Step();
    input.TouchUp(0, {at.x, at.y});
    eng::GameObject::Find("Props/Vase")->GetComponent<cat::PropsCollider>()->Break();
    h.Step();
}

void InDoorChaseWithFallingShards(benchmark::State& state) {
    eng::test::GameHarness h;
    cat::RegisterGameComponents();
    int frame = kFramesPerSetUp;
    bool chasing = true, falling = true;
    for (auto _ : state) {
        if (frame == kFramesPerSetUp) {
            state.PauseTiming();
            ChaseAndShatter(h);
            frame = 0;
            state.ResumeTiming();
        }
        h.Step();
        ++frame;
        if (frame == kFramesPerSetUp / 2) {
            chasing = chasing && eng::GameObject::Find("Cat")->GetComponent<eng::NavMeshAgent>()->hasPath();
            falling = falling && eng::GameObject::Find("Shard0") != nullptr;
        }
    }
    if (!chasing || !falling) return state.SkipWithError(!chasing ? "the cat is not chasing" : "no shards are falling");
    state.SetLabel("cat chasing, shards falling");
}
BENCHMARK(InDoorChaseWithFallingShards)->Unit(benchmark::kMicrosecond);

void OutSceneEightRats(benchmark::State& state) {
    eng::test::GameHarness h;
    cat::RegisterGameComponents();
    h.LoadScene("OutScene");
    h.Step();
    auto* manager = cat::RatManager::Instance.get();
    while (eng::FindObjectsOfType<cat::RatAI>().size() < 8) {
        eng::GameObject* rat = eng::Instantiate(*manager->RatPrefab, manager->GetMovePoint(), eng::Quaternion::identity(),
                                                &manager->transform());
        rat->SetActive(true);
    }
    h.RunFor(6);  // past the first idle: walking and idling mixed
    for (auto _ : state) h.Step();
    int walking = 0;
    for (auto* rat : eng::FindObjectsOfType<cat::RatAI>()) walking += rat->CurrentState == cat::AIState::Move;
    state.SetLabel(std::to_string(eng::FindObjectsOfType<cat::RatAI>().size()) + " rats, " + std::to_string(walking) +
                   " walking");
}
BENCHMARK(OutSceneEightRats)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
