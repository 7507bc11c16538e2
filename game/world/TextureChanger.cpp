#include "game/world/TextureChanger.h"

#include "engine/io/PlayerPrefs.h"
#include "game/world/TextureManager.h"

namespace cat {

void TextureChanger::VisitFields(eng::FieldVisitor& f) {
    f("ObjectID", ObjectID);
    f("textures", textures);
    f("targetRenderers", targetRenderers);
    f("materialIndex", materialIndex);
    f("manager", manager);
    f("shownTexture", shownTexture);
}

void TextureChanger::Start() {
    FindManager();
    const eng::Material* authored = FirstSlot(targetRenderers, materialIndex);
    shownTexture = authored ? authored->mainTexture : nullptr;
    if (eng::PlayerPrefs::GetInt(StoreKey("TextureFirst")) != 0)
        Apply(eng::PlayerPrefs::GetInt(StoreKey("Texture")));  // a list shortened since keeps its look
}

void TextureChanger::OnPress() {
    if (manager) manager->Select(*this);
}

void TextureChanger::UpdateTexture(int32_t id) {
    if (id < 0 || id > LastIndex()) return;
    Apply(id);
    eng::PlayerPrefs::SetInt(StoreKey("Texture"), id);
    eng::PlayerPrefs::SetInt(StoreKey("TextureFirst"), 3);
}

void TextureChanger::Apply(int32_t id) {
    if (id < 0 || id > LastIndex()) return;
    const auto& texture = textures[static_cast<size_t>(id)];
    ForEachSlot(targetRenderers, materialIndex, [&](eng::Material& m) { m.mainTexture = texture; });
    shownTexture = texture;
}

}  // namespace cat
