// The cat's voice as "MainScene" sets it up: the repeat machine on the cat, the voice panel
// with its ten toggles, and the whole path from a word in the room to the cat's repeat.
#include <gtest/gtest.h>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/ui/Button.h"
#include "game/GameComponents.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/voice/ListenMark.h"
#include "game/voice/UIMixer.h"
#include "tests/game/voice/RepeatFixture.h"

namespace cat::test {
namespace {

// Loads the real scene once per test and looks up the two voice components in it. Both pointers
// stay null if the scene lacks the component, which is what the first test asserts before it uses
// them.
class MainSceneVoice : public ::testing::Test {
protected:
    MainSceneVoice() {
        // Registration comes before LoadScene, because the scene can only create component types
        // that are known by then.
        RegisterGameComponents();
        RegisterVoiceComponents();
        h.LoadScene("MainScene");
        repeat = eng::FindObjectOfType<RepeatStateMachine>();
        mixer = eng::FindObjectOfType<UIMixer>();
    }
    // Name of the mixer group the cat's playback goes through, or "(none)" without one, so a
    // failed comparison prints something readable. Needs repeat and its play source to be set.
    std::string Routed() const {
        auto& group = repeat->AudioSourcePlay->outputAudioMixerGroup;
        return group ? group->name() : std::string("(none)");
    }

    eng::test::GameHarness h;
    // Declared after the game because it is initialised with it; members are built in declaration
    // order and destroyed in reverse.
    eng::test::MicFeeder room{h, kRate};
    RepeatStateMachine* repeat = nullptr;
    UIMixer* mixer = nullptr;
};

TEST_F(MainSceneVoice, TheCatCarriesTheRepeatAndThePanelItsTenVoices) {
    for (const auto& entry : eng::Log::Captured()) {
        if (entry.level < eng::LogLevel::Warning) continue;
        EXPECT_TRUE(entry.text.find("Cat") == std::string::npos && entry.text.find("Voice") == std::string::npos)
            << entry.text;
    }
    ASSERT_NE(repeat, nullptr);
    EXPECT_EQ(repeat->gameObject().name(), "Cat");
    EXPECT_TRUE(repeat->gameObject().CompareTag("Animal"));
    ASSERT_TRUE(repeat->AudioSourceListen && repeat->AudioSourcePlay);
    EXPECT_NE(repeat->AudioSourceListen.get(), repeat->AudioSourcePlay.get());
    EXPECT_GT(repeat->AudioSourcePlay->pitch, 1.0f) << "the cat's voice is raised";

    ASSERT_NE(mixer, nullptr);
    ASSERT_EQ(mixer->UGUIToggles.size(), UIMixer::kEffectCount);
    ASSERT_EQ(mixer->Group.size(), UIMixer::kEffectCount);
    for (size_t i = 0; i < UIMixer::kEffectCount; ++i) {
        ASSERT_TRUE(mixer->UGUIToggles[i]) << i;
        EXPECT_EQ(mixer->UGUIToggles[i]->gameObject().name(), UIMixer::kEffectNames[i]);
        ASSERT_TRUE(mixer->Group[i]) << i;
        EXPECT_EQ(mixer->Group[i]->name(), UIMixer::kEffectNames[i]);
    }
    ASSERT_TRUE(mixer->MixerPanel);
    EXPECT_FALSE(mixer->MixerPanel->activeSelf());
    EXPECT_TRUE(mixer->HideAds);
}

TEST_F(MainSceneVoice, TheVoiceButtonOpensThePanelAndAToggleChangesTheVoice) {
    h.Step();
    EXPECT_EQ(Routed(), "Child") << "the stored voice is applied when the menu starts";
    eng::GameObject::Find("MenuCanvas/MainPanel/SafeArea/RightColumn/VoiceButton")->GetComponent<eng::Button>()->Press();
    ASSERT_TRUE(mixer->MixerPanel->activeSelf());
    EXPECT_TRUE(mixer->UGUIToggles[3]->isOn());
    mixer->UGUIToggles[1]->isOn(true);
    EXPECT_EQ(Routed(), "Robot");
    EXPECT_EQ(eng::PlayerPrefs::GetString("MixerName"), "Robot");
    EXPECT_FALSE(mixer->UGUIToggles[3]->isOn());
    eng::GameObject::Find("VoiceCanvas/VoiceMenu/MixerPanel/Frame/Card/Close")->GetComponent<eng::Button>()->Press();
    EXPECT_FALSE(mixer->MixerPanel->activeSelf());
}

TEST_F(MainSceneVoice, AWordInTheRoomIsRepeatedAndTheBadgeShowsListeningAndTalking) {
    auto* mark = eng::FindObjectOfType<ListenMark>();
    ASSERT_NE(mark, nullptr);
    ASSERT_TRUE(mark->Mark && mark->MarkIcon);
    // The badge is on the screen, not in the room: a photo of the cat never holds it.
    EXPECT_NE(mark->Mark->GetComponent<eng::RectTransform>(), nullptr);
    // The cat comes in and greets the player first.
    ASSERT_TRUE(room.RunUntil([&] { return repeat->currentState() == RepeatStates::Idle; }, 3.0f));
    room.RunFor(1.0f);
    EXPECT_FALSE(mark->Mark->activeSelf());
    room.Say(Tone(400, 1.0));
    ASSERT_TRUE(room.RunUntil([&] { return repeat->currentState() == RepeatStates::Listen; }, 1.0f));
    EXPECT_TRUE(mark->Mark->activeSelf());
    EXPECT_EQ(mark->MarkIcon->text, mark->ListenIcon);
    ASSERT_TRUE(room.RunUntil([&] { return repeat->AudioSourcePlay->isPlaying(); }, 3.0f));
    EXPECT_TRUE(mark->Mark->activeSelf());
    EXPECT_EQ(mark->MarkIcon->text, mark->SpeakIcon);
    EXPECT_EQ(mark->Mark->GetComponent<eng::Image>()->color, mark->SpeakColor);
    EXPECT_EQ(Routed(), "Child");
    ASSERT_TRUE(room.RunUntil([&] { return repeat->currentState() == RepeatStates::Idle; }, 5.0f));
    EXPECT_FALSE(mark->Mark->activeSelf());
}

}  // namespace
}  // namespace cat::test
