#pragma once
// Base of the changers a restylable room object carries (texture, colour, light): the object's
// key number in the store, the scene's TextureManager (found at start) and what a press on the
// object does. The manager sends the press to every changer of the object pressed.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"

namespace cat {

class TextureManager;

class ObjectChanger : public eng::Behaviour {
public:
    int32_t ObjectID = 0;
    eng::Ref<TextureManager> manager;

    // The player pressed on this changer's object.
    virtual void OnPress() = 0;

    // prefix + ObjectID in decimal: "Texture12", "LightFirst3"...
    std::string StoreKey(const char* prefix) const;

protected:
    void FindManager();
    // Material slot `materialIndex` of each renderer (this renderer's own copy, so objects that
    // share a material asset change alone); renderers without that slot are left out.
    static void ForEachSlot(const std::vector<eng::Ref<eng::MeshRenderer>>& renderers, int32_t materialIndex,
                            const std::function<void(eng::Material&)>& change);
    // The same slot of the first renderer that has it, as authored or last changed; null if none.
    static const eng::Material* FirstSlot(const std::vector<eng::Ref<eng::MeshRenderer>>& renderers,
                                          int32_t materialIndex);
};

}  // namespace cat
