#pragma once
// A lamp the player switches: its light is on exactly when "Light" + ObjectID is 1, so a lamp
// never switched starts dark.
//
//   Start     the manager; the light on or off from the store
//   OnPress   becomes the manager's light changer and shows only the light button
#include "engine/render/Light.h"
#include "game/world/ObjectChanger.h"

namespace cat {

class LightChanger : public ObjectChanger {
    PAW_COMPONENT(LightChanger)
    eng::Ref<eng::Light> targetLight;

    void VisitFields(eng::FieldVisitor& f) override;
    void OnPress() override;
    // Flips the light and stores 1 when it is now on, else 0; nothing without a light.
    void UpdateLight();

protected:
    void Start() override;
};

}  // namespace cat
