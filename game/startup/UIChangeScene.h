#pragma once
// A trigger volume that changes scene when the player's cat walks into it.
#include <string>

#include "engine/scene/Component.h"

namespace cat {

class UIChangeScene : public eng::Behaviour {
    PAW_COMPONENT(UIChangeScene)
    std::string SceneName;

    void VisitFields(eng::FieldVisitor& f) override { f("SceneName", SceneName); }
    void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace cat
