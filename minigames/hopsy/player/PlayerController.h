#pragma once
// The ball. It bounces on its own: a rise of fixed length (0.35 s) to 2 units above the next
// platform, then a fall under a capped constant acceleration during which sphere overlaps pick up
// coins, score centres and detect the landing; falling out of view is death. The only control is
// a sideways swipe, followed only while the ball is living.
//
// The ball wears the selected character of the services' character container (its first mesh
// and material); a stored index beyond the list is clamped, as the character scene does.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Statics.h"
#include "engine/math/Vector3.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "minigames/hopsy/loop/IngameState.h"
#include "minigames/hopsy/player/PlayerState.h"
#include "minigames/hopsy/player/PrimaryPointer.h"

namespace Tidewell {

class PlayerController : public eng::Behaviour {
    PAW_COMPONENT(PlayerController)
    static inline eng::Ref<PlayerController> Instance;
    static inline eng::Event<Tidewell::PlayerState> PlayerStateChanged;
    static constexpr float kJumpTime = 0.35f;
    static constexpr float kJumpTilt = 25.0f;
    static constexpr float kTumbleSpeed = 200.0f;
    static constexpr float kPointerDepth = 10.0f;
    static constexpr float kDeathViewportY = -0.2f;

    float thresholdSpeed = 100;
    float swipeSmoothTime = 0.08f;
    float fallDownVelocity = -60;
    eng::Ref<eng::Transform> meshTrans;
    eng::Ref<eng::MeshRenderer> meshRenderer;
    eng::Ref<eng::MeshFilter> meshFilter;
    int32_t platformLayer = 0;
    int32_t centerPlatformLayer = 0;
    int32_t coinLayer = 0;

    void VisitFields(eng::FieldVisitor& f) override;

    Tidewell::PlayerState PlayerState() const { return playerState; }
    void PlayerState(Tidewell::PlayerState state);
    float TargetY() const { return m_targetY; }
    int BounceIndex() const { return bounceIndex; }  // which bounce sound a centre hit plays next
    void TargetY(float y) { m_targetY = y; }

    void PlayerLiving();
    void PlayerDied();
    void PlayerCompletedLevel();

    // The world x of a screen point at the pointer's depth in front of the main camera.
    static float PointerWorldX(const eng::Vector2& screen);
    float OverlapRadius() const;

    static void ResetStatics();
    static inline eng::StaticsRegistration s_statics{&PlayerController::ResetStatics};  // every new App calls it

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Prepare();
    void WearSelectedCharacter();
    void OnGameStateChanged(IngameState state);
    void Swipe();
    void StartJump(float endY);
    eng::Co CRJump(float endY);
    eng::Co CRFall();
    bool Land();  // true when the fall ends here

    Tidewell::PlayerState playerState = Tidewell::PlayerState::Player_Prepare;
    float m_targetY = 0;
    eng::Vector3 velocity;
    float firstX = 0;
    float currentJumpVelocity = 0;
    int bounceIndex = 0;
    bool isHitCenter = false;
    bool m_prepared = false;
    PrimaryPointer m_pointer;
};

}  // namespace Tidewell
