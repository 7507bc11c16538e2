#pragma once
// The laser pointer of the indoor room, on the laser-line object the walk menu's laser button
// switches on and off. While the finger (or the left mouse button) is held on a surface tagged
// "LaserLine", the line ends there, the dot sits just above it and the cat's agent runs to it;
// when the cat gets there it pounces once ("Laser") and the dot's sound plays for 8 s.
//   OnEnable   agent on and free to move; the line and the dot start at the cat's feet
//   Update     nothing while the pointer is over the menus; pointing restarts the 0.2 s reach
//              reset; the reach test runs until a reach, which holds until that reset
//   OnDisable  agent off, sounds stopped, pending steps dropped, "MoveSpeed" 0
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace cat {

class LaserDetection : public eng::Behaviour {
    PAW_COMPONENT(LaserDetection)
    static constexpr float kReachReset = 0.2f;
    static constexpr float kReachSoundSeconds = 8;
    static constexpr const char* kSurfaceTag = "LaserLine";

    eng::Ref<eng::LineRenderer> LineSet;
    eng::Ref<eng::GameObject> LaserPot;
    eng::Ref<eng::NavMeshAgent> Agent;
    eng::Ref<eng::Animator> PlayerAni;
    float PointOffset = 0.05f;
    float PointOffset2 = 0.01f;
    eng::Ref<eng::AudioSource> AudioSet;
    eng::Ref<eng::AudioSource> AudioCat;
    eng::Vector3 SetVec;
    bool IsReach = false;
    bool IsFirst = true;
    int32_t ReachCount = 0;  // arrivals since the scene started (the inspector shows it)

    void VisitFields(eng::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void RunDueSteps();
    void PointAtPointer();
    void PlaceDot(const eng::Vector3& onSurface, float lift);
    void Reach();
    void SetMoveSpeed(float value);
    float m_reachResetAt = -1;  // game time of the pending reach reset; below 0: none
    float m_soundStopAt = -1;   // game time of the pending stop of AudioSet
};

}  // namespace cat
