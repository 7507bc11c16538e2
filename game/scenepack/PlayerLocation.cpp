#include "game/scenepack/PlayerLocation.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace cat::scenepack {

void PlayerLocation::Update() {
    if (!m_player || !m_player->activeInHierarchy()) m_player = eng::GameObject::FindWithTag("Player");
    if (!m_player) return;
    const eng::Vector3 there = m_player->transform().position();
    transform().position(eng::Vector3{there.x, transform().position().y, there.z});
}

}  // namespace cat::scenepack
