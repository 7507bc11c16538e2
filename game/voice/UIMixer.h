#pragma once
// The voice-effect panel of the main menu: ten radio toggles, one per voice, route the cat's
// voice source (the repeat machine's AudioSourcePlay) to that voice's mixer group and remember
// the choice under "MixerName" ("Child" on a fresh install).
//   Init()                  the menu, when it starts: apply the stored voice
//   ChangedToggle(name)     each toggle, with its own voice name
//   ShowPanel / HidePanel   the menu's voice button / the panel's close button
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"

namespace cat {

class UIMixer : public eng::Behaviour {
    PAW_COMPONENT(UIMixer)
    static constexpr size_t kEffectCount = 10;
    // The voices by index into UGUIToggles and Group.
    static constexpr std::array<const char*, kEffectCount> kEffectNames{
        "Common", "Robot", "Zombie", "Child", "Deep", "Giant", "Echo", "Ghost", "Cave", "Chipmunk"};

    bool HideAds = false;  // hide the banner while the panel is open
    std::vector<eng::Ref<eng::Toggle>> UGUIToggles;
    std::vector<std::shared_ptr<eng::AudioMixerGroup>> Group;
    eng::Ref<eng::GameObject> MixerPanel;
    eng::Ref<eng::AudioSource> AudioSet;  // found by Init
    // Applies the stored voice when the panel starts, for scenes whose menu does not call Init.
    bool InitOnStart = false;

    void VisitFields(eng::FieldVisitor& f) override;

    void Init();
    void ChangedToggle(std::string mixerName);
    void ShowPanel();
    void SetToggle();
    void HidePanel();

    // Index of a voice name, compared exactly; 0 ("Common") for any other name.
    static size_t EffectIndex(const std::string& mixerName);
    static bool IsEffectName(const std::string& mixerName);
    // The menu's calls to this panel, for scene files.
    static void RegisterActions();

protected:
    void Start() override;
};

}  // namespace cat
