#pragma once
// GPU copies of meshes, textures and render textures, made on first use, refreshed when their
// version changes and dropped once the engine object is gone (Purge, once per frame).
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/backend/sdl/GlApi.h"

#include "engine/backend/sdl/GlFramebuffer.h"

namespace eng {

class Mesh;
class RenderTexture;
class Texture;
class Texture2D;

class GlResources {
public:
    struct MeshEntry {
        GLuint vao = 0, vbo = 0, ebo = 0;
        std::vector<std::pair<GLsizeiptr, GLsizei>> subMeshes;  // byte offset and index count
        uint64_t version = 0;
        std::weak_ptr<Mesh> owner;
    };

    GlResources() = default;
    ~GlResources();
    GlResources(const GlResources&) = delete;
    GlResources& operator=(const GlResources&) = delete;

    const MeshEntry& MeshFor(const std::shared_ptr<Mesh>& mesh);
    // Texture to sample; a render texture's colour buffer. 0 when there is nothing to sample.
    GLuint TextureFor(const std::shared_ptr<Texture>& texture);
    // The framebuffer of a render texture (created at its size).
    GlFramebuffer* TargetFor(RenderTexture& texture);
    void ReleaseTarget(uint64_t textureId);
    void Purge();

private:
    struct TextureEntry {
        GLuint id = 0;
        uint64_t version = 0;
        std::weak_ptr<Texture> owner;
    };
    GLuint Upload(const Texture2D& texture, GLuint existing);

    std::unordered_map<uint64_t, MeshEntry> m_meshes;
    std::unordered_map<uint64_t, TextureEntry> m_textures;
    std::unordered_map<uint64_t, std::unique_ptr<GlFramebuffer>> m_targets;
};

}  // namespace eng
