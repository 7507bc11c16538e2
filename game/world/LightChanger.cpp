#include "game/world/LightChanger.h"

#include "engine/io/PlayerPrefs.h"
#include "game/world/TextureManager.h"

namespace cat {

void LightChanger::VisitFields(eng::FieldVisitor& f) {
    f("ObjectID", ObjectID);
    f("targetLight", targetLight);
    f("manager", manager);
}

void LightChanger::Start() {
    FindManager();
    if (targetLight) targetLight->enabled(eng::PlayerPrefs::GetInt(StoreKey("Light")) == 1);
}

void LightChanger::OnPress() {
    if (manager) manager->Select(*this);
}

void LightChanger::UpdateLight() {
    if (!targetLight) return;
    const bool on = !targetLight->enabled();
    targetLight->enabled(on);
    eng::PlayerPrefs::SetInt(StoreKey("Light"), on ? 1 : 0);
}

}  // namespace cat
