#include "game/toys/LaserDetection.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/startup/PlayerPrefsKey.h"

namespace cat {

void LaserDetection::VisitFields(eng::FieldVisitor& f) {
    f("LineSet", LineSet);
    f("LaserPot", LaserPot);
    f("Agent", Agent);
    f("PlayerAni", PlayerAni);
    f("PointOffset", PointOffset);
    f("PointOffset2", PointOffset2);
    f("AudioSet", AudioSet);
    f("AudioCat", AudioCat);
    f("SetVec", SetVec);
    f("IsReach", IsReach);
    f("IsFirst", IsFirst);
    f("ReachCount", ReachCount);
}

void LaserDetection::OnEnable() {
    IsFirst = true;
    if (!Agent) return;
    Agent->enabled(true);
    Agent->isStopped(false);
    eng::Vector3 feet = Agent->transform().position();
    feet.y = 0;
    PlaceDot(feet, PointOffset);
}

void LaserDetection::OnDisable() {
    if (Agent) Agent->enabled(false);
    if (AudioSet && AudioSet->isPlaying()) AudioSet->Stop();
    if (AudioCat && AudioCat->isPlaying()) AudioCat->Stop();
    m_reachResetAt = -1;
    m_soundStopAt = -1;
    SetMoveSpeed(0);
}

void LaserDetection::Update() {
    RunDueSteps();
    if (PlayerPrefsKey::IsMouseOverUGUI()) return;
    if (eng::Input::GetMouseButton(0)) PointAtPointer();
    if (IsFirst || IsReach || !Agent) return;
    if (Agent->remainingDistance() <= Agent->stoppingDistance) Reach();
}

// The delayed steps, due by game time.
void LaserDetection::RunDueSteps() {
    const float now = eng::Time::time();
    if (m_reachResetAt >= 0 && now >= m_reachResetAt) {
        m_reachResetAt = -1;
        IsReach = false;
    }
    if (m_soundStopAt >= 0 && now >= m_soundStopAt) {
        m_soundStopAt = -1;
        if (AudioSet) AudioSet->Stop();
    }
}

void LaserDetection::PointAtPointer() {
    eng::Camera* camera = eng::Camera::main();
    eng::RaycastHit hit;
    if (!camera || !eng::Physics::Raycast(camera->ScreenPointToRay(eng::Input::mousePosition()), hit)) return;
    if (!hit.collider || !hit.collider->CompareTag(kSurfaceTag)) return;
    const bool couch = hit.collider->gameObject().name().find("Couch") != std::string::npos;
    PlaceDot(hit.point, couch ? PointOffset2 : PointOffset);
    if (Agent) {
        Agent->isStopped(false);
        Agent->SetDestination(hit.point);
    }
    SetMoveSpeed(1);
    if (m_soundStopAt >= 0) {
        m_soundStopAt = -1;
        if (AudioSet) AudioSet->Stop();
    }
    m_reachResetAt = eng::Time::time() + kReachReset;
    if (AudioCat) {
        AudioCat->Stop();
        AudioCat->Play();
    }
    IsFirst = false;
}

void LaserDetection::PlaceDot(const eng::Vector3& onSurface, float lift) {
    SetVec = onSurface;
    if (LineSet && LineSet->positionCount() > 1) LineSet->SetPosition(1, onSurface);
    if (LaserPot) LaserPot->transform().position(onSurface + eng::Vector3(0, lift, 0));
}

void LaserDetection::Reach() {
    IsReach = true;
    ++ReachCount;
    Agent->isStopped(true);
    SetMoveSpeed(0);
    if (PlayerAni) PlayerAni->SetTrigger("Laser");
    if (AudioSet) AudioSet->Play();
    m_soundStopAt = eng::Time::time() + kReachSoundSeconds;
}

void LaserDetection::SetMoveSpeed(float value) {
    if (PlayerAni) PlayerAni->SetFloat("MoveSpeed", value);
}

}  // namespace cat
