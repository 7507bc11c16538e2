#pragma once
// Turns one bone so that its aim axis points at a target, on top of the pose the animator gave
// it. Runs in LateUpdate, after the animate phase has posed the bone:
//
//   1. When nothing re-posed the bone since the last solve (an unanimated bone), its pose from
//      before that solve is put back first, so turns never pile up.
//   2. The turn from the bone's aim (`axis` in its own space) to the target is limited to
//      `maxAngle` degrees, eased in over `smoothTime` seconds and applied by the blend weight.
//   3. The blend weight moves towards `weight` (0..1) while the solver has a target, and towards
//      0 when it loses it, taking `smoothTime` seconds for the whole way; at 0 the bone is left to
//      the animator. Switching the solver on eases it in from 0; switching it off hands the bone
//      back at once (the animator's next pose, or the pose it had before the last solve).
// Game time: a time scale of 0 holds the head where it is.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace eng {

class AimSolver : public Behaviour {
    PAW_COMPONENT(AimSolver)

    Ref<Transform> bone;
    Ref<Transform> target;
    Vector3 axis{0, 0, 1};
    float maxAngle = 70;
    float weight = 1;
    float smoothTime = 0.2f;

    void VisitFields(FieldVisitor& f) override;

    // How much of the turn is applied now (0..1).
    float currentWeight() const { return m_blend; }
    // The angle between the bone's aim and the target after the last solve; 0 without a target.
    float aimError() const { return m_aimError; }
    // One solve with this frame time (what LateUpdate does; public for tools and benchmarks).
    void Solve(float deltaTime);

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    void PutBackUntouchedPose();
    Quaternion LimitedTurn() const;

    float m_blend = 0;
    Quaternion m_turn = Quaternion::identity();  // the eased turn, in world space
    Quaternion m_beforeSolve = Quaternion::identity();
    Quaternion m_applied = Quaternion::identity();
    Ref<Transform> m_solvedBone;  // the bone m_applied was written to
    float m_aimError = 0;
    float m_inspectWeight = 0;
    float m_inspectError = 0;
};

}  // namespace eng
