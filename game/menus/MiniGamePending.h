#pragma once
// The small scene a mini-game button leads to while that mini-game's scene is not among the
// assets: it names the game that is on its way and leads back to the main menu.
#include <string>

#include "engine/core/Statics.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace cat {

class MiniGamePending : public eng::Behaviour {
    PAW_COMPONENT(MiniGamePending)
    static constexpr const char* kSceneName = "GameComingSoon";

    eng::Ref<eng::Text> Message;
    std::string ReturnScene = "MainScene";

    // The scene the player asked for, set by the main menu before it loads this scene.
    static inline std::string RequestedScene;

    void VisitFields(eng::FieldVisitor& f) override;
    static void RegisterActions();
    void BackToMain();
    static std::string MessageFor(const std::string& sceneName);

    static void ResetStatics() { RequestedScene.clear(); }
    static inline eng::StaticsRegistration s_statics{&MiniGamePending::ResetStatics};  // every new App calls it

protected:
    void Start() override;
};

}  // namespace cat
