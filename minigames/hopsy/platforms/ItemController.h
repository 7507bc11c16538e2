#pragma once
// A coin: spins about the world's vertical axis, rides on its platform, and is picked up once.
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"

namespace Tidewell {

class ItemController : public eng::Behaviour {
    PAW_COMPONENT(ItemController)
    float minRotatingSpeed = 150;
    float maxRotatingSpeed = 350;  // inclusive
    eng::Ref<eng::MeshRenderer> meshRender;

    void VisitFields(eng::FieldVisitor& f) override;

    float RotatingSpeed() const { return rotatingSpeed; }
    void HandleCollidePlayer();
    // Detaches the coin from its platform and makes it inactive.
    void DisableObject();

protected:
    void OnEnable() override;
    void Update() override;

private:
    float rotatingSpeed = 0;
    bool m_speedDrawn = false;  // a pooled coin keeps its speed for its whole life
};

}  // namespace Tidewell
