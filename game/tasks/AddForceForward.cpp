#include "game/tasks/AddForceForward.h"

#include "engine/core/Log.h"
#include "game/tasks/StateController.h"

namespace cat::tasks {

void AddForceForward::VisitFields(eng::FieldVisitor& f) {
    f("targetName", targetName);
    f("forceIntensity", forceIntensity);
    f("forceMode", forceMode);
    f("force", force);
}

void AddForceForward::OnStart() {
    if (!StateController::Instance) return;
    eng::Ref<eng::Transform> prop = StateController::Instance->GetTargetTrans(targetName.Value());
    eng::GameObject* object = prop ? &prop->gameObject() : nullptr;
    if (object != m_object.get()) {
        m_object = object;
        m_body = object ? object->GetComponent<eng::Rigidbody>() : nullptr;
    }
}

eng::bt::TaskStatus AddForceForward::OnUpdate() {
    if (!m_body) {
        eng::Log::Warning("Rigidbody is null");
        return eng::bt::TaskStatus::Failure;
    }
    force = transform().forward() * static_cast<float>(forceIntensity.Value());
    m_body->AddForce(force.Value(), forceMode);
    return eng::bt::TaskStatus::Success;
}

void AddForceForward::OnReset() {
    targetName = std::string();
    forceMode = eng::ForceMode::Force;
}

}  // namespace cat::tasks
