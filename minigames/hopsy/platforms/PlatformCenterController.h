#pragma once
// The bull's-eye centre of a platform: landing on it scores once (its collider turns off), splashes
// colour and fades the centre out while it grows; retiring the platform restores it.
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"

namespace Tidewell {

class PlatformCenterController : public eng::Behaviour {
    PAW_COMPONENT(PlatformCenterController)
    static constexpr float kFadeTime = 0.5f;

    eng::Ref<eng::MeshRenderer> meshRenderer;  // both fetched from its own object when not set
    eng::Ref<eng::Collider> meshCollider;

    void VisitFields(eng::FieldVisitor& f) override;

    void HandleCollidePlayer();

protected:
    void OnDisable() override;

private:
    void Fetch();
    eng::Co CRFadeOut();
};

}  // namespace Tidewell
