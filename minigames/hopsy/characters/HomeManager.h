#pragma once
// The home screen's showcase: the selected character bounces on a pedestal for ever, rising to
// a fixed height in 0.35 s and falling back under the ball's capped acceleration, tumbling on
// the way down; any overlap while falling starts the next rise.
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"

namespace Tidewell {

class HomeManager : public eng::Behaviour {
    PAW_COMPONENT_AS(HomeManager, "Tidewell.HomeManager")
    static constexpr const char* kSceneName = "Hopsy_Home";
    static constexpr float kJumpHeight = 5.0f;
    static constexpr float kJumpTime = 0.35f;
    static constexpr float kJumpTilt = 25.0f;
    static constexpr float kTumbleSpeed = 200.0f;

    eng::Ref<eng::Transform> characterTrans;
    eng::Ref<eng::MeshFilter> characterMeshFilter;
    eng::Ref<eng::MeshRenderer> characterMeshRenderer;
    float fallDownVelocity = -60;
    float currentJumpVelocity = 0;

    void VisitFields(eng::FieldVisitor& f) override;

protected:
    void Start() override;

private:
    void WearSelectedCharacter();
    eng::Co CRBounce();
    eng::Co CRJump();
    eng::Co CRFall();
};

}  // namespace Tidewell
