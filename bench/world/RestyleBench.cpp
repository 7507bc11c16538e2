// What restyling the indoor room costs: one press of the texture button (the sofa's four
// renderers restyled and two keys written to the store), and the room's start with ten stored
// choices against its start with none (each start loads the scene and runs its first frame).
#include <string>

#include <benchmark/benchmark.h>

#include "engine/io/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectQueries.h"
#include "game/GameComponents.h"
#include "game/world/TextureChanger.h"
#include "game/world/TextureManager.h"
#include "tests/support/GameHarness.h"

namespace {

void TextureButtonPress(benchmark::State& state) {
    eng::test::GameHarness h;
    cat::RegisterGameComponents();
    h.LoadScene("InDoorScene");
    h.Step(2);
    auto* manager = eng::FindObjectOfType<cat::TextureManager>();
    eng::GameObject::Find("Room/Sofa")->GetComponent<cat::TextureChanger>()->OnPress();
    for (auto _ : state) manager->NextTexture();
    if (eng::PlayerPrefs::GetInt("TextureFirst1") != 3) return state.SkipWithError("the sofa's texture was not stored");
    state.SetLabel("stored");
}
BENCHMARK(TextureButtonPress);

// Ten choices: the four pieces' textures and colours (two keys each) and both lamps.
void StoreTenChoices() {
    for (const char* kind : {"Texture1", "Texture2", "Texture3"}) {
        eng::PlayerPrefs::SetInt(kind, 1);
        eng::PlayerPrefs::SetInt(std::string(kind).insert(7, "First"), 3);
    }
    eng::PlayerPrefs::SetInt("Color4", 2);
    eng::PlayerPrefs::SetInt("ColorFirst4", 3);
    eng::PlayerPrefs::SetInt("Light5", 1);
    eng::PlayerPrefs::SetInt("Light6", 1);
}

void RoomStart(benchmark::State& state) {
    eng::test::GameHarness h;
    cat::RegisterGameComponents();
    if (state.range(0) == 10) StoreTenChoices();
    for (auto _ : state) {
        h.LoadScene("InDoorScene");
        h.Step();
    }
    state.SetLabel(state.range(0) == 10 ? "ten stored choices" : "nothing stored");
}
BENCHMARK(RoomStart)->Arg(0)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
