#pragma once
// A camera that follows the game manager's player in depth only (smoothly, 3 s), while the game
// plays, and shakes on request. In the "Brooktail" scene no player is set, so the session's
// virtual camera (leaderCam) drives the view; the shake is available to both.
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Brooktail {

class CameraController : public eng::Behaviour {
    PAW_COMPONENT(CameraController)

    eng::Vector3 velocity;
    eng::Vector3 originalDistance;
    eng::Vector3 originalPos;
    float shakeDuration = 0.1f;
    float shakeAmount = 0.2f;
    float decreaseFactor = 0.3f;
    float currentShakeDuration = 0;

    void VisitFields(eng::FieldVisitor& f) override;
    void ShakeCamera();

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    static eng::Vector3 InsideUnitSphere();
    eng::Co CRTakePlayer();
    eng::Co CRShake();
    eng::Ref<eng::GameObject> player;
};

}  // namespace Brooktail
