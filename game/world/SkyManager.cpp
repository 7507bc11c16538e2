#include "game/world/SkyManager.h"

#include "engine/render/RenderSettings.h"

namespace cat {

void SkyManager::VisitFields(eng::FieldVisitor& f) {
    f("SkyMaterial", SkyMaterial);
    f("LightTrans", LightTrans);
    f("speed", speed);
    f("currentValue", currentValue);
    f("RotLight", RotLight);
}

void SkyManager::Start() {
    if (!SkyMaterial) SkyMaterial = eng::RenderSettings::skybox();
    if (SkyMaterial) currentValue = SkyMaterial->GetFloat("_Rotation");
}

void SkyManager::Update() { Turn(); }

void SkyManager::Turn() {
    currentValue += speed;
    if (currentValue >= 360) currentValue = 0;  // exactly 0, not what lay above 360
    if (SkyMaterial) SkyMaterial->SetFloat("_Rotation", currentValue);
    if (!LightTrans) return;
    RotLight = LightTrans->localEulerAngles();
    LightTrans->localEulerAngles(eng::Vector3(RotLight.x, -currentValue, RotLight.z));
}

}  // namespace cat
