#pragma once
// A platform: placed, coloured and activated by the game loop, possibly sweeping sideways,
// carrying coins, bouncing when landed on and recoloured by the palette ripple, until the recycler
// retires it to the pool.
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "minigames/hopsy/config/PlatformActionData.h"
#include "minigames/hopsy/config/PlatformColorsConfig.h"
#include "minigames/hopsy/config/PlatformSize.h"
#include "minigames/hopsy/config/PlatformType.h"
#include "minigames/hopsy/platforms/PlatformInnerController.h"

namespace Tidewell {

class PlatformController : public eng::Behaviour {
    PAW_COMPONENT(PlatformController)
    static constexpr float kBodyFadeTime = 0.15f;
    static constexpr float kBounceDepth = 0.4f;
    static constexpr float kBounceLegTime = 0.1f;
    static constexpr float kCoinSpacing = 0.65f;

    Tidewell::PlatformType platformType = Tidewell::PlatformType::SQUARE;
    Tidewell::PlatformSize platformSize = Tidewell::PlatformSize::SMALL;
    eng::Ref<eng::MeshRenderer> meshRenderer;
    eng::Ref<PlatformInnerController> platformInnerControl;

    void VisitFields(eng::FieldVisitor& f) override;

    Tidewell::PlatformType PlatformType() const { return platformType; }
    Tidewell::PlatformSize PlatformSize() const { return platformSize; }

    void SetupColor(const PlatformColorsConfig& colors);
    void SetupPlatformData(const PlatformActionData& data);
    void CreateCoin(int coinNumber);
    void Bounce();
    void ChangeColor(const PlatformColorsConfig& colors);
    void DisableObject();

    // The most coins a platform of this size carries.
    static int CoinCap(Tidewell::PlatformSize size);
    bool IsMoving() const { return m_moving; }

protected:
    void OnDisable() override { m_moving = false; }

private:
    eng::Co CRSweep(float left, float right, float speed, Tidewell::LerpType easing);
    eng::Co CRLeg(float from, float to, float duration, Tidewell::LerpType easing);
    eng::Co CRBounce();
    void SetX(float x);
    void SetY(float y);
    float BodyHalfHeight() const;
    bool m_moving = false;
};

}  // namespace Tidewell
