#pragma once
// Follows the object tagged "Player" across the ground: its x and z every frame, its own height.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace cat::scenepack {

class PlayerLocation : public eng::Behaviour {
    PAW_COMPONENT(PlayerLocation)

protected:
    void Update() override;

private:
    eng::Ref<eng::GameObject> m_player;
};

}  // namespace cat::scenepack
