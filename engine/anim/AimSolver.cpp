#include "engine/anim/AimSolver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace eng {

void AimSolver::VisitFields(FieldVisitor& f) {
    f("bone", bone);
    f("target", target);
    f("axis", axis);
    f("maxAngle", maxAngle);
    f("weight", weight);
    f("smoothTime", smoothTime);
    m_inspectWeight = m_blend;
    f("currentWeight", m_inspectWeight);
    m_inspectError = m_aimError;
    f("aimError", m_inspectError);
}

void AimSolver::OnDisable() {
    PutBackUntouchedPose();
    m_blend = 0;
    m_turn = Quaternion::identity();
}

void AimSolver::LateUpdate() { Solve(Time::deltaTime()); }

void AimSolver::PutBackUntouchedPose() {
    if (m_solvedBone && m_solvedBone->localRotation() == m_applied) m_solvedBone->localRotation(m_beforeSolve);
    m_solvedBone = nullptr;
}

Quaternion AimSolver::LimitedTurn() const {
    Vector3 aim = bone->rotation() * axis;
    Vector3 toTarget = target->position() - bone->position();
    if (toTarget.sqrMagnitude() < 1e-10f || aim.sqrMagnitude() < 1e-10f) return Quaternion::identity();
    Quaternion full = Quaternion::FromToRotation(aim, toTarget);
    float angle = Vector3::Angle(aim, toTarget);
    if (angle <= maxAngle || angle < 1e-4f) return full;
    return Quaternion::Slerp(Quaternion::identity(), full, std::max(maxAngle, 0.0f) / angle);
}

void AimSolver::Solve(float deltaTime) {
    PutBackUntouchedPose();
    if (!bone) return;
    m_beforeSolve = bone->localRotation();

    float goal = target ? Mathf::Clamp01(weight) : 0.0f;
    float rate = smoothTime > 0 ? deltaTime / smoothTime : 1.0f;
    m_blend = Mathf::MoveTowards(m_blend, goal, rate);
    if (target) {
        float ease = smoothTime > 0 ? 1.0f - std::exp(-deltaTime / smoothTime) : 1.0f;
        m_turn = Quaternion::Slerp(m_turn, LimitedTurn(), ease);
    }
    if (m_blend <= 0) {
        m_aimError = 0;
        return;
    }
    Quaternion applied = Quaternion::Slerp(Quaternion::identity(), m_turn, m_blend);
    bone->rotation(applied * bone->rotation());
    m_applied = bone->localRotation();
    m_solvedBone = bone;
    m_aimError = target ? Vector3::Angle(bone->rotation() * axis, target->position() - bone->position()) : 0.0f;
}

}  // namespace eng
