/*
 * Builds a material from a JSON file, checking fields one at a time and giving up at the first bad
 * one. Fields that are absent keep the defaults of a new Material. The main texture is fetched
 * through the asset system during the load, and the named floats and colours go in through the
 * material's setters.
 */
#include "engine/render/MaterialLoader.h"

#include <nlohmann/json.hpp>

#include "engine/io/Json.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Assets.h"

namespace eng {
namespace {

bool ReadColor(const nlohmann::json& value, Color& out) {
    // Three numbers give an opaque colour and a fourth sets alpha: [1, 0.5, 0] becomes (1, 0.5, 0,
    // 1). Further entries are ignored but must still be numbers. On failure out is left untouched.
    if (!value.is_array() || value.size() < 3) return false;
    for (const auto& v : value)
        if (!v.is_number()) return false;
    out = Color(value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                value.size() > 3 ? value[3].get<float>() : 1.0f);
    return true;
}

bool ReadVector2(const nlohmann::json& value, Vector2& out) {
    // Unlike colours, the length must match exactly.
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) return false;
    out = Vector2(value[0].get<float>(), value[1].get<float>());
    return true;
}

}  // namespace

std::shared_ptr<Material> MaterialLoader::Load(const std::string& fullPath, std::string& error) {
    auto json = Json::ParseFile<nlohmann::json>(fullPath, error);
    if (!json) return nullptr;
    if (!json->is_object()) {
        error = fullPath + ": a material is a JSON object";
        return nullptr;
    }
    // Returns nullptr so that a caller can report the field and leave in one statement; the
    // half-filled material is then released.
    auto fail = [&](const std::string& field) {
        error = fullPath + ": field \"" + field + "\" has the wrong type";
        return nullptr;
    };
    auto material = std::make_shared<Material>(json->value("shader", std::string("Standard")));
    material->name = json->value("name", std::string());
    if (json->contains("color") && !ReadColor((*json)["color"], material->color)) return fail("color");
    if (json->contains("mainTextureOffset") && !ReadVector2((*json)["mainTextureOffset"], material->mainTextureOffset))
        return fail("mainTextureOffset");
    if (json->contains("mainTextureScale") && !ReadVector2((*json)["mainTextureScale"], material->mainTextureScale))
        return fail("mainTextureScale");
    if (json->contains("renderQueue")) {
        // Only integer literals pass: 3000 is accepted, 3000.0 is not.
        if (!(*json)["renderQueue"].is_number_integer()) return fail("renderQueue");
        material->renderQueue = (*json)["renderQueue"].get<int>();
    }
    if (json->contains("mainTexture")) {
        if (!(*json)["mainTexture"].is_string()) return fail("mainTexture");
        material->mainTexture = Assets::Load<Texture2D>((*json)["mainTexture"].get<std::string>());
    }
    if (json->contains("floats")) {
        const auto& floats = (*json)["floats"];
        if (!floats.is_object()) return fail("floats");
        for (auto it = floats.begin(); it != floats.end(); ++it) {
            // The key joins the field name in the message, as in "floats._Glossiness".
            if (!it.value().is_number()) return fail("floats." + it.key());
            material->SetFloat(it.key(), it.value().get<float>());
        }
    }
    if (json->contains("colors")) {
        const auto& colors = (*json)["colors"];
        if (!colors.is_object()) return fail("colors");
        for (auto it = colors.begin(); it != colors.end(); ++it) {
            Color c;
            if (!ReadColor(it.value(), c)) return fail("colors." + it.key());
            // SetColor sends the key "_Color" to the main colour, so an entry by that name
            // overrides the top-level "color" read earlier.
            material->SetColor(it.key(), c);
        }
    }
    return material;
}

}  // namespace eng
