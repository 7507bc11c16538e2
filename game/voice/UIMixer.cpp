/*
 * Keeps three things in step: the stored voice name, the mixer group on the cat's voice source and
 * the lit toggle. Init finds the source and sends the stored name through ChangedToggle, the same
 * path a toggle takes. EffectIndex turns the name into the one index shared by Group and
 * UGUIToggles, so both lists must follow the order of kEffectNames.
 */
#include "game/voice/UIMixer.h"

#include <algorithm>

#include "engine/io/PlayerPrefs.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/ui/UiActions.h"
#include "game/ads/MobileAdsManager.h"
#include "game/startup/MenuBanner.h"
#include "game/startup/PlayerPrefsKey.h"
#include "game/voice/RepeatStateMachine.h"

namespace cat {

namespace {

std::string StoredMixerName() {
    return eng::PlayerPrefs::GetString(PlayerPrefsKey::MixerName, PlayerPrefsKey::DefaultMixerName);
}

}  // namespace

void UIMixer::VisitFields(eng::FieldVisitor& f) {
    f("HideAds", HideAds);
    f("UGUIToggles", UGUIToggles);
    f("Group", Group);
    f("MixerPanel", MixerPanel);
    f("InitOnStart", InitOnStart);
}

void UIMixer::RegisterActions() {
    eng::UiActions::Register<UIMixer>("ChangedToggle", &UIMixer::ChangedToggle);
    eng::UiActions::Register<UIMixer>("ShowPanel", &UIMixer::ShowPanel);
    eng::UiActions::Register<UIMixer>("HidePanel", &UIMixer::HidePanel);
    eng::UiActions::Register<UIMixer>("Init", &UIMixer::Init);
}

void UIMixer::Start() {
    if (InitOnStart) Init();
}

size_t UIMixer::EffectIndex(const std::string& mixerName) {
    const auto* found = std::ranges::find(kEffectNames, mixerName);
    // An unknown name falls back to 0 here, so a caller that must tell it from "Common" needs
    // IsEffectName.
    return found == kEffectNames.end() ? 0 : static_cast<size_t>(found - kEffectNames.begin());
}

bool UIMixer::IsEffectName(const std::string& mixerName) {
    return std::ranges::find(kEffectNames, mixerName) != kEffectNames.end();
}

void UIMixer::Init() {
    auto* repeat = eng::FindObjectOfType<RepeatStateMachine>();
    // With no repeat machine in the scene AudioSet is null: ChangedToggle then skips the routing
    // but still stores the name.
    AudioSet = repeat ? repeat->AudioSourcePlay.get() : nullptr;
    ChangedToggle(StoredMixerName());
}

void UIMixer::ChangedToggle(std::string mixerName) {
    const size_t index = EffectIndex(mixerName);
    // A Group list shorter than the ten voices leaves the source's routing as it was.
    if (AudioSet && index < Group.size()) AudioSet->outputAudioMixerGroup = Group[index];
    eng::PlayerPrefs::SetString(PlayerPrefsKey::MixerName, mixerName);
}

void UIMixer::ShowPanel() {
    if (HideAds && MobileAdsManager::Instance) MobileAdsManager::Instance->HideBannerAds();
    if (MixerPanel) MixerPanel->SetActive(true);
    SetToggle();
}

void UIMixer::SetToggle() {
    // Reads the preference again instead of a cached choice, so the toggle shows what
    // ChangedToggle last saved.
    const size_t index = EffectIndex(StoredMixerName());
    if (index < UGUIToggles.size() && UGUIToggles[index]) UGUIToggles[index]->isOn(true);
}

void UIMixer::HidePanel() {
    if (MixerPanel) MixerPanel->SetActive(false);
    if (HideAds && MobileAdsManager::Instance) MobileAdsManager::Instance->ShowBannerAds(MenuBanner::Anchor());
}

}  // namespace cat
