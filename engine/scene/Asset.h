#pragma once
// Base of shared assets (clips, textures, mixer groups...) that fields reference by path under
// assets/. The path is kept so that scenes can be written back and objects cloned.
#include <string>

namespace eng {

class Asset {
public:
    virtual ~Asset() = default;
    const std::string& assetPath() const { return m_assetPath; }
    void assetPath(const std::string& path) { m_assetPath = path; }

private:
    std::string m_assetPath;
};

}  // namespace eng
