#include "game/tasks/CanSeeObject2.h"

#include "engine/physics/Collider.h"
#include "engine/scene/LayerMask.h"
#include "game/tasks/CatTaskSupport.h"

namespace cat::tasks {

using eng::bt::TaskStatus;

void CanSeeObject2::VisitFields(eng::FieldVisitor& f) {
    CanSeeObject::VisitFields(f);
    f("drawDebugRay", drawDebugRay);
    f("disableAgentColliderLayer", disableAgentColliderLayer);
}

void CanSeeObject2::OnReset() {
    CanSeeObject::OnReset();
    ignoreLayerMask = eng::LayerMask::GetMask({"Ignore Raycast"});
    drawDebugRay = false;
    disableAgentColliderLayer = false;
}

void CanSeeObject2::OnAwake() {
    if (PlayerControl) return;
    PlayerControl = GetComponent<PlayerAniController>();
    if (!PlayerControl) return;
    PlayerAni = PlayerControl->playerAni;
    if (PlayerControl->Ball) targetObject = PlayerControl->Ball;
}

TaskStatus CanSeeObject2::OnUpdate() {
    const eng::GameObject* target = targetObject.Value().get();
    if (!PlayerControl || !target || !target->activeInHierarchy()) return TaskStatus::Failure;
    if (CurrentHasTag(PlayerAni.get(), "BigAction") || CurrentHasTag(PlayerAni.get(), "PartsAni")) return TaskStatus::Failure;
    const bool hideBody = disableAgentColliderLayer.Value();
    if (hideBody) {
        if (!m_collected) {
            for (eng::Collider* collider : gameObject().GetComponentsInChildren<eng::Collider>(true))
                m_bodyParts.emplace_back(&collider->gameObject());
            m_collected = true;
        }
        const int ignore = eng::LayerMask::NameToLayer("Ignore Raycast");
        m_layers.clear();
        for (auto& part : m_bodyParts) {
            m_layers.push_back(part ? part->layer() : 0);
            if (part) part->layer(ignore);
        }
    }
    const TaskStatus seen = CanSeeObject::OnUpdate();
    if (hideBody)
        for (size_t i = 0; i < m_bodyParts.size(); ++i)
            if (m_bodyParts[i]) m_bodyParts[i]->layer(m_layers[i]);
    return seen;
}

}  // namespace cat::tasks
