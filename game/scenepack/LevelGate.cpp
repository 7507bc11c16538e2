#include "game/scenepack/LevelGate.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/startup/FadeIn.h"
#include "game/startup/SceneAds.h"

namespace cat::scenepack {

void LevelGate::VisitFields(eng::FieldVisitor& f) {
    f("SceneName", SceneName);
    f("FadeSeconds", FadeSeconds);
    f("Passed", Passed);
}

void LevelGate::OnTriggerEnter(eng::Collider& other) {
    if (!other.CompareTag("Animal") || Passed) return;
    if (SceneName.empty()) {
        eng::Log::Warning("LevelGate " + gameObject().name() + ": no scene to go to");
        return;
    }
    Passed = true;
    if (FadeIn::Instance) FadeIn::Instance->StartFadeIn(FadeSeconds);
    const std::string scene = SceneName;
    Invoke([scene] { SceneAds::ChangeScene(scene); }, FadeSeconds);
}

}  // namespace cat::scenepack
