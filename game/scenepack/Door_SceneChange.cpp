#include "game/scenepack/Door_SceneChange.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/scenepack/ScenePackList.h"

namespace cat::scenepack {

void Door_SceneChange::VisitFields(eng::FieldVisitor& f) {
    f("_animator", _animator);
    f("level_id", level_id);
    f("canFade", canFade);
    f("gameManager", gameManager);
    f("HouseType", HouseType);
}

void Door_SceneChange::Start() {
    if (!gameManager) gameManager = GameManager::Instance;
}

void Door_SceneChange::OnTriggerEnter(eng::Collider& other) {
    if (!other.CompareTag("Animal") || !canFade) return;
    canFade = false;
    if (_animator) _animator->SetTrigger("Fade");
    if (gameManager && gameManager->lastLevel == ScenePackList::Village) {
        const eng::Vector3 door = transform().position();
        const eng::Vector3 out = transform().forward() * kReturnDistance;
        gameManager->LastDoor = eng::Vector3{door.x + out.x, other.transform().position().y, door.z + out.z};
        gameManager->PlayerRotation = transform().rotation();
        gameManager->HouseTypeTarget = HouseType;
    }
    const int level = level_id;
    Invoke([level] { ScenePackList::Load(level); }, kLoadDelay);
}

}  // namespace cat::scenepack
