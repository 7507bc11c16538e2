#pragma once
// The loading scene: shows the loading panel and loads the target scene in the background,
// cycling "LOADING." "LOADING.." "LOADING..." and updating the bar every 0.05 s until it is in.
#include <string>

#include "engine/core/Statics.h"
#include "engine/scene/Component.h"

namespace Tidewell {

class SceneLoader : public eng::Behaviour {
    PAW_COMPONENT_AS(SceneLoader, "Tidewell.SceneLoader")
    static inline std::string targetScene = "Hopsy_Home";
    static constexpr float kLabelStep = 0.05f;

    static void SetTargetScene(const std::string& name) { targetScene = name; }
    // "LOADING." with 1, 2, 3, 1, … dots for steps 0, 1, 2, 3, …
    static std::string LoadingLabel(int step);

    static void ResetStatics() { targetScene = "Hopsy_Home"; }
    static inline eng::StaticsRegistration s_statics{&SceneLoader::ResetStatics};

protected:
    void Start() override;

private:
    eng::Co CRLoadingScene();
};

}  // namespace Tidewell
