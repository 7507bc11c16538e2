// The voice-effect panel: routing the cat's voice to the chosen mixer group, the stored
// "MixerName", the radio toggles and the banner while the panel is open.
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/scene/Assets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/ads/AdsComponents.h"
#include "game/ads/MobileAdsManager.h"
#include "game/voice/RepeatStateMachine.h"
#include "game/voice/UIMixer.h"
#include "game/voice/VoiceComponents.h"
#include "tests/support/GameHarness.h"

namespace cat::test {
namespace {

// Builds a cat with a repeat machine and its voice, and a menu whose panel starts closed. Toggles,
// mixer groups and kEffectNames share one order, so index i means the same effect in all three;
// the tests rely on this when they pick toggles 0, 3 and 6.
class VoicePanel : public ::testing::Test {
protected:
    // The harness is a member, so it exists before this body creates objects. The voice components
    // are registered before they are added.
    VoicePanel() {
        RegisterVoiceComponents();
        eng::GameObject* cat = eng::GameObject::Create("Cat");
        repeat = cat->AddComponent<RepeatStateMachine>();
        voice = cat->AddComponent<eng::AudioSource>();
        repeat->AudioSourcePlay = voice;

        eng::GameObject* menu = eng::GameObject::Create("VoiceMenu");
        mixer = menu->AddComponent<UIMixer>();
        panel = eng::GameObject::Create("MixerPanel");
        panel->transform().SetParent(&menu->transform(), false);
        auto* group = panel->AddComponent<eng::ToggleGroup>();
        for (const char* name : UIMixer::kEffectNames) {
            eng::GameObject* item = eng::GameObject::Create(name);
            item->transform().SetParent(&panel->transform(), false);
            auto* toggle = item->AddComponent<eng::Toggle>();
            // The toggle is switched off before it joins the group and gets its call last, so none
            // of these steps can run ChangedToggle and store a choice.
            toggle->SetIsOnWithoutNotify(false);
            toggle->group(group);
            // The text names the object, component, method and argument, as in
            // "VoiceMenu:UIMixer.ChangedToggle(Echo)". Renaming the menu object above without
            // changing this would break the click.
            toggle->onValueChangedCalls = {std::string("VoiceMenu:UIMixer.ChangedToggle(") + name + ")"};
            mixer->UGUIToggles.emplace_back(toggle);
            mixer->Group.push_back(eng::Assets::Load<eng::AudioMixerGroup>(eng::AudioMixer::GroupPath(name)));
        }
        panel->SetActive(false);
        mixer->MixerPanel = panel;
    }

    std::string Routed() const {
        return voice->outputAudioMixerGroup ? voice->outputAudioMixerGroup->name() : std::string("(none)");
    }
    // Used to check the radio behaviour: exactly one toggle may be on.
    int TogglesOn() const {
        int on = 0;
        for (auto& toggle : mixer->UGUIToggles) on += toggle->isOn() ? 1 : 0;
        return on;
    }

    eng::test::GameHarness h;
    // These pointers do not own their objects; destroying the cat leaves both repeat and voice
    // dangling.
    RepeatStateMachine* repeat = nullptr;
    eng::AudioSource* voice = nullptr;
    UIMixer* mixer = nullptr;
    eng::GameObject* panel = nullptr;
};

// With no "MixerName" stored the choice is "Child", index 3. AudioSet was not assigned by the
// fixture, so Init has to find the voice itself.
TEST_F(VoicePanel, AFreshInstallSpeaksAsAChild) {
    mixer->Init();
    EXPECT_EQ(Routed(), "Child");
    EXPECT_EQ(mixer->AudioSet.get(), voice);
    mixer->ShowPanel();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(mixer->UGUIToggles[3]->isOn());
    EXPECT_EQ(TogglesOn(), 1);
}

// A stored name that matches no effect falls back to index 0, "Common", and not to the "Child" of
// a fresh install.
TEST_F(VoicePanel, AStoredNameInAnotherCaseSelectsTheFirstVoice) {
    eng::PlayerPrefs::SetString("MixerName", "robot");
    mixer->Init();
    EXPECT_EQ(Routed(), "Common");
    mixer->ShowPanel();
    EXPECT_TRUE(mixer->UGUIToggles[0]->isOn());
    EXPECT_EQ(TogglesOn(), 1);
}

TEST_F(VoicePanel, TheChosenToggleRoutesTheVoiceAndIsStoredForTheNextStart) {
    mixer->Init();
    mixer->ShowPanel();
    // Setting isOn runs the wired call, which routes and stores the name, while the toggle group
    // switches off the earlier choice.
    mixer->UGUIToggles[6]->isOn(true);  // "Echo", as a click does
    EXPECT_EQ(Routed(), "Echo");
    EXPECT_EQ(eng::PlayerPrefs::GetString("MixerName"), "Echo");
    EXPECT_FALSE(mixer->UGUIToggles[3]->isOn());
    mixer->HidePanel();
    EXPECT_FALSE(panel->activeSelf());

    // The next start of the menu applies it again, before the panel is ever opened.
    voice->outputAudioMixerGroup = nullptr;
    // The route was cleared just above, so "Echo" can only come back from the stored name.
    mixer->Init();
    EXPECT_EQ(Routed(), "Echo");
}

// ChangedToggle is called directly with the panel closed, so routing must not depend on the
// toggles. The unknown name is stored unchanged even though the voice goes to "Common".
TEST_F(VoicePanel, AnyNameIsStoredAsGivenAndUnknownOnesRouteToTheFirstVoice) {
    mixer->Init();
    mixer->ChangedToggle("Alien");
    EXPECT_EQ(eng::PlayerPrefs::GetString("MixerName"), "Alien");
    EXPECT_EQ(Routed(), "Common");
    for (size_t i = 0; i < UIMixer::kEffectCount; ++i) {
        mixer->ChangedToggle(UIMixer::kEffectNames[i]);
        EXPECT_EQ(Routed(), UIMixer::kEffectNames[i]);
    }
}

// The part without an ad manager has to run first, because the manager created later stays for the
// rest of the test.
TEST_F(VoicePanel, TheBannerHidesWhileThePanelIsOpenOnlyWithHideAdsAndAnAdManager) {
    mixer->HideAds = true;
    mixer->ShowPanel();  // no ad manager: nothing to hide, the panel still opens
    mixer->HidePanel();
    EXPECT_FALSE(panel->activeSelf());

    RegisterAdsComponents();
    auto* ads = eng::GameObject::Create("Ads")->AddComponent<MobileAdsManager>();
    h.RunFor(2);  // both networks up, the top banner loaded
    ads->ShowBannerAds(BannerAnchor::LowerCenter);  // the menu's banner
    h.RunFor(1);
    ASSERT_TRUE(ads->bannerViewDown && ads->bannerViewDown->visible());

    // Opening must clear the flag and hide the view; closing must restore the lower banner and
    // leave the upper one off.
    mixer->ShowPanel();
    EXPECT_FALSE(ads->IsLowerBanner);
    EXPECT_FALSE(ads->bannerViewDown->visible());
    mixer->HidePanel();
    EXPECT_TRUE(ads->IsLowerBanner) << "shown again at the menu's lower-centre anchor";
    EXPECT_TRUE(ads->bannerViewDown->visible());
    EXPECT_FALSE(ads->IsUpperBanner);

    mixer->HideAds = false;
    mixer->ShowPanel();
    EXPECT_TRUE(ads->bannerViewDown->visible()) << "without HideAds the banner stays";
    mixer->HidePanel();
}

TEST_F(VoicePanel, WithoutARepeatMachineTheChoiceIsStillStored) {
    eng::Object::Destroy(&repeat->gameObject());
    // Destroy takes effect during the frame step, so without this Init could still find the
    // machine. The voice sat on the same object, so Routed must not be called afterwards.
    h.Step();
    mixer->Init();
    EXPECT_FALSE(mixer->AudioSet);
    mixer->ChangedToggle("Ghost");
    EXPECT_EQ(eng::PlayerPrefs::GetString("MixerName"), "Ghost");
}

}  // namespace
}  // namespace cat::test
