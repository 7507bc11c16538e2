#include "app/playground/NudgeBall.h"

#include "engine/physics/Rigidbody.h"

namespace app {
namespace {

eng::Vector3 Flat(const eng::Vector3& v) { return {v.x, 0, v.z}; }

}  // namespace

void NudgeBall::VisitFields(eng::FieldVisitor& f) {
    f("ball", ball);
    f("reach", reach);
    f("strength", strength);
    f("home", home);
    f("homePull", homePull);
    f("nudges", nudges);
}

eng::bt::TaskStatus NudgeBall::OnUpdate() {
    eng::GameObject* target = ball.Value().get();
    auto* body = target ? target->GetComponent<eng::Rigidbody>() : nullptr;
    if (!body) return eng::bt::TaskStatus::Failure;
    eng::Vector3 ballAt = target->transform().position();
    eng::Vector3 away = Flat(ballAt - transform().position());
    if (away.magnitude() > reach.Value()) return eng::bt::TaskStatus::Failure;
    eng::Vector3 push = (away.normalized() + Flat(home.Value() - ballAt) * homePull.Value()).normalized();
    if (push.sqrMagnitude() < 1e-6f) push = transform().forward();
    body->AddForce(push * strength.Value(), eng::ForceMode::Impulse);
    nudges = nudges.Value() + 1;
    return eng::bt::TaskStatus::Success;
}

}  // namespace app
