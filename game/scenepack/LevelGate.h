#pragma once
// The way into the themed level from the courtyard, and out of it again: when the cat walks
// through, the screen fades and the scene `SceneName` loads as every scene change of the cat game
// does (an ad may come first).
#include <string>

#include "engine/scene/Component.h"

namespace cat::scenepack {

class LevelGate : public eng::Behaviour {
    PAW_COMPONENT(LevelGate)
    std::string SceneName;
    float FadeSeconds = 0.5f;
    bool Passed = false;

    void VisitFields(eng::FieldVisitor& f) override;

protected:
    void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace cat::scenepack
