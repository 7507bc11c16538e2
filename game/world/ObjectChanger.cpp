#include "game/world/ObjectChanger.h"

#include "engine/scene/ObjectQueries.h"
#include "game/world/TextureManager.h"

namespace cat {

std::string ObjectChanger::StoreKey(const char* prefix) const { return prefix + std::to_string(ObjectID); }

void ObjectChanger::FindManager() {
    if (!manager) manager = eng::FindObjectOfType<TextureManager>();
}

void ObjectChanger::ForEachSlot(const std::vector<eng::Ref<eng::MeshRenderer>>& renderers, int32_t materialIndex,
                                const std::function<void(eng::Material&)>& change) {
    if (materialIndex < 0) return;
    const auto slot = static_cast<size_t>(materialIndex);
    for (const auto& renderer : renderers) {
        if (!renderer || slot >= renderer->sharedMaterials.size()) continue;
        change(*renderer->materials()[slot]);
    }
}

const eng::Material* ObjectChanger::FirstSlot(const std::vector<eng::Ref<eng::MeshRenderer>>& renderers,
                                              int32_t materialIndex) {
    if (materialIndex < 0) return nullptr;
    const auto slot = static_cast<size_t>(materialIndex);
    for (const auto& renderer : renderers)
        if (renderer && slot < renderer->sharedMaterials.size() && renderer->sharedMaterials[slot])
            return renderer->sharedMaterials[slot].get();
    return nullptr;
}

}  // namespace cat
