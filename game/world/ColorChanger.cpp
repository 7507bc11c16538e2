#include "game/world/ColorChanger.h"

#include "engine/io/PlayerPrefs.h"
#include "game/world/TextureManager.h"

namespace cat {

void ColorChanger::VisitFields(eng::FieldVisitor& f) {
    f("ObjectID", ObjectID);
    f("colors", colors);
    f("targetRenderers", targetRenderers);
    f("materialIndex", materialIndex);
    f("manager", manager);
    f("shownColor", shownColor);
}

void ColorChanger::Start() {
    FindManager();
    if (const eng::Material* authored = FirstSlot(targetRenderers, materialIndex)) shownColor = authored->color;
    if (eng::PlayerPrefs::GetInt(StoreKey("ColorFirst")) != 0)
        Apply(eng::PlayerPrefs::GetInt(StoreKey("Color")));  // a list shortened since keeps its look
}

void ColorChanger::OnPress() {
    if (manager) manager->Select(*this);
}

void ColorChanger::UpdateColor(int32_t id) {
    if (id < 0 || id > LastIndex()) return;
    Apply(id);
    eng::PlayerPrefs::SetInt(StoreKey("Color"), id);
    eng::PlayerPrefs::SetInt(StoreKey("ColorFirst"), 3);
}

void ColorChanger::Apply(int32_t id) {
    if (id < 0 || id > LastIndex()) return;
    const eng::Color color = colors[static_cast<size_t>(id)];
    ForEachSlot(targetRenderers, materialIndex, [&](eng::Material& m) { m.color = color; });
    shownColor = color;
}

}  // namespace cat
