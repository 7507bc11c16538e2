#pragma once
// The menu of the indoor walk scene: back to the main menu and out to the courtyard. The cat is
// steered by the scene's own controls; leaving always hands the cat back to the stick.
//   Awake   becomes UIWalkScene::Instance; hides the banner
//   leaving first puts the restyle buttons away
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Statics.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/movement/SelectionButtons.h"

namespace cat {

class UIWalkScene : public eng::Behaviour {
    PAW_COMPONENT(UIWalkScene)
    eng::Ref<SelectionButtons> SelectManager;  // the scene's restyle menu, found at creation when not set
    eng::Ref<eng::GameObject> MainPanel;
    std::shared_ptr<eng::AudioClip> ButtonAudio;

    static inline eng::Ref<UIWalkScene> Instance;

    void VisitFields(eng::FieldVisitor& f) override;
    static void RegisterActions();
    void BackToMain();
    void GoToOut();

    static void ResetStatics() { Instance = nullptr; }
    static inline eng::StaticsRegistration s_statics{&UIWalkScene::ResetStatics};  // every new App calls it

protected:
    void Awake() override;
};

}  // namespace cat
