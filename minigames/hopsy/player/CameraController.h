#pragma once
// Keeps the view above the ball's landing height: it only rises, and follows the ball's x only
// while it rises, smoothly.
#include "engine/core/Statics.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace Tidewell {

class CameraController : public eng::Behaviour {
    PAW_COMPONENT_AS(CameraController, "Tidewell.CameraController")
    static inline eng::Ref<CameraController> Instance;

    float smoothTime = 0.2f;

    void VisitFields(eng::FieldVisitor& f) override { f("smoothTime", smoothTime); }

    float OriginalDistance() const { return originalDistance; }

    static void ResetStatics() { Instance = nullptr; }
    static inline eng::StaticsRegistration s_statics{&CameraController::ResetStatics};  // every new App calls it

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    eng::Vector3 velocity;
    float originalDistance = 0;
};

}  // namespace Tidewell
