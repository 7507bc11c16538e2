#pragma once
// How a surface is drawn: a shader by name, the main colour and texture, and named float,
// colour and texture parameters ("_Rotation", "_TopColor"...). Shaders the renderer knows:
//   "Standard"   lit by the directional lights and ambient, casts and receives shadows
//   "Unlit"      colour x texture, no lighting
//   "Transparent" lit, alpha-blended
//   "Water"      lit, alpha-blended, rippling; what lies inside its bounds below the surface is
//                tinted by "_DeepColor" (default: the main colour)
//   "Particles"  unlit, additive-free alpha blend, vertex colours
//   "Skybox"     sky behind everything: a vertical gradient ("_SkyTint", "_GroundColor", "_Exposure")
//                or a panorama in the main texture, turned by "_Rotation" degrees about y
//   "Gradient"   full-screen background from "_BottomColor" to "_TopColor"
// Materials are JSON assets ("materials/Floor.json"):
//   {"shader": "Standard", "color": [1, 1, 1, 1], "mainTexture": "textures/wood.png",
//    "floats": {"_Glossiness": 0.2}, "colors": {"_EmissionColor": [0, 0, 0, 1]}}
#include <map>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"
#include "engine/scene/Asset.h"

namespace eng {

class Material : public Asset {
public:
    explicit Material(std::string shaderName = "Standard");
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    std::string shader;
    std::string name;
    Color color{1, 1, 1, 1};                // "_Color"
    std::shared_ptr<Texture> mainTexture;   // "_MainTex"
    Vector2 mainTextureOffset{0, 0};
    Vector2 mainTextureScale{1, 1};
    int renderQueue = -1;                   // -1: the shader's own (2000 opaque, 3000 transparent)

    bool HasProperty(const std::string& name) const;
    float GetFloat(const std::string& name) const;  // 0 when absent
    void SetFloat(const std::string& name, float value);
    int GetInt(const std::string& name) const { return static_cast<int>(GetFloat(name)); }
    void SetInt(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
    Color GetColor(const std::string& name) const;  // black when absent
    void SetColor(const std::string& name, const Color& value);
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;
    void SetTexture(const std::string& name, std::shared_ptr<Texture> texture);

    const std::map<std::string, float>& floats() const { return m_floats; }
    const std::map<std::string, Color>& colors() const { return m_colors; }
    bool transparent() const;
    int effectiveRenderQueue() const;

    // Bumped on every change made through the setters.
    uint64_t version() const { return m_version; }

    // A shared default (white "Standard").
    static std::shared_ptr<Material> defaultMaterial();

private:
    std::map<std::string, float> m_floats;
    std::map<std::string, Color> m_colors;
    std::map<std::string, std::shared_ptr<Texture>> m_textures;
    uint64_t m_version = 1;
};

}  // namespace eng
