#include "engine/render/Material.h"

namespace eng {

Material::Material(std::string shaderName) : shader(std::move(shaderName)) {}

bool Material::HasProperty(const std::string& n) const {
    if (n == "_Color" || n == "_MainTex") return true;
    return m_floats.count(n) || m_colors.count(n) || m_textures.count(n);
}

float Material::GetFloat(const std::string& n) const {
    auto it = m_floats.find(n);
    return it == m_floats.end() ? 0.0f : it->second;
}

void Material::SetFloat(const std::string& n, float value) {
    m_floats[n] = value;
    ++m_version;
}

Color Material::GetColor(const std::string& n) const {
    if (n == "_Color") return color;
    auto it = m_colors.find(n);
    // An absent colour has zero alpha too, so it is not opaque black.
    return it == m_colors.end() ? Color(0, 0, 0, 0) : it->second;
}

void Material::SetColor(const std::string& n, const Color& value) {
    if (n == "_Color")
        color = value;
    else
        m_colors[n] = value;
    ++m_version;
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& n) const {
    if (n == "_MainTex") return mainTexture;
    auto it = m_textures.find(n);
    return it == m_textures.end() ? nullptr : it->second;
}

void Material::SetTexture(const std::string& n, std::shared_ptr<Texture> texture) {
    if (n == "_MainTex")
        mainTexture = std::move(texture);
    else
        m_textures[n] = std::move(texture);
    ++m_version;
}

bool Material::transparent() const {
    return shader == "Transparent" || shader == "Particles" || shader == "Water" || effectiveRenderQueue() >= 2500;
}

int Material::effectiveRenderQueue() const {
    if (renderQueue >= 0) return renderQueue;
    if (shader == "Transparent" || shader == "Particles" || shader == "Water") return 3000;
    if (shader == "Skybox" || shader == "Gradient") return 1000;
    return 2000;
}

std::shared_ptr<Material> Material::defaultMaterial() {
    static const std::shared_ptr<Material> material = [] {
        auto m = std::make_shared<Material>("Standard");
        m->name = "Default-Material";
        m->assetPath("builtin:Default-Material");
        return m;
    }();
    // Callers all get the same object, so setting a property on it changes every user.
    return material;
}

}  // namespace eng
