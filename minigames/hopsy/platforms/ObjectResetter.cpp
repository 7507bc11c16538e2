/*
 * Queries the physics engine each frame for platforms in a box around its transform.
 * currentPlatform remembers the last object handled, so that one object is not retired and
 * replaced twice in a row.
 */
#include "minigames/hopsy/platforms/ObjectResetter.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "minigames/hopsy/loop/IngameManager.h"
#include "minigames/hopsy/platforms/PlatformController.h"

namespace Tidewell {

void ObjectResetter::VisitFields(eng::FieldVisitor& f) {
    f("platformLayer", platformLayer);
    f("currentPlatform", currentPlatform);
    f("halfExtents", halfExtents);
}

void ObjectResetter::Update() {
    auto found = eng::Physics::OverlapBox(transform().position(), halfExtents, transform().rotation(), platformLayer);
    if (found.empty()) return;
    eng::GameObject* first = &found.front()->gameObject();
    if (first == currentPlatform.get()) return;
    currentPlatform = first;
    // Retiring comes before the request, so this instance is already free in the pool when the
    // next platform is asked for.
    if (auto* platform = first->GetComponent<PlatformController>()) platform->DisableObject();
    if (IngameManager::Instance) IngameManager::Instance->CreateNextPlatform();
}

}  // namespace Tidewell
