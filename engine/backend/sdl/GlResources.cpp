#include "engine/backend/sdl/GlResources.h"

#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace eng {
namespace {

constexpr int kFloatsPerVertex = 12;  // position 3, normal 3, uv 2, colour 4
constexpr int kSkinFloats = 8;        // a skinned mesh adds bone indices 4, weights 4

void DeleteMesh(GlResources::MeshEntry& e) {
    if (e.ebo) glDeleteBuffers(1, &e.ebo);
    if (e.vbo) glDeleteBuffers(1, &e.vbo);
    if (e.vao) glDeleteVertexArrays(1, &e.vao);
    e = {};
}

}  // namespace

// The framebuffers in m_targets go after this body, through their unique_ptrs.
GlResources::~GlResources() {
    for (auto& [id, e] : m_meshes) DeleteMesh(e);
    for (auto& [id, t] : m_textures)
        if (t.id) glDeleteTextures(1, &t.id);
}

const GlResources::MeshEntry& GlResources::MeshFor(const std::shared_ptr<Mesh>& mesh) {
    MeshEntry& e = m_meshes[mesh->id()];
    if (e.vao && e.version == mesh->version()) return e;
    if (!e.vao) {
        glGenVertexArrays(1, &e.vao);
        glGenBuffers(1, &e.vbo);
        glGenBuffers(1, &e.ebo);
    }
    e.owner = mesh;
    e.version = mesh->version();
    const size_t n = mesh->vertices.size();
    const bool skinned = mesh->isSkinned();
    const size_t floats = static_cast<size_t>(kFloatsPerVertex + (skinned ? kSkinFloats : 0));
    std::vector<float> data(n * floats);
    for (size_t i = 0; i < n; ++i) {
        float* v = &data[i * floats];
        const Vector3& p = mesh->vertices[i];
        Vector3 nrm = i < mesh->normals.size() ? mesh->normals[i] : Vector3::up();
        Vector2 uv = i < mesh->uv.size() ? mesh->uv[i] : Vector2::zero();
        Color c = i < mesh->colors.size() ? mesh->colors[i] : Color::white();
        v[0] = p.x; v[1] = p.y; v[2] = p.z;
        v[3] = nrm.x; v[4] = nrm.y; v[5] = nrm.z;
        v[6] = uv.x; v[7] = uv.y;
        v[8] = c.r; v[9] = c.g; v[10] = c.b; v[11] = c.a;
        if (!skinned) continue;
        const BoneWeight& w = mesh->boneWeights[i];
        for (int k = 0; k < 4; ++k) {
            v[12 + k] = static_cast<float>(w.boneIndex[k]);
            v[16 + k] = w.weight[k];
        }
    }
    std::vector<uint32_t> indices;
    e.subMeshes.clear();
    for (int s = 0; s < mesh->subMeshCount(); ++s) {
        const auto& tris = mesh->GetTriangles(s);
        GLsizeiptr offset = static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t));
        for (int index : tris)
            if (index >= 0 && static_cast<size_t>(index) < n) indices.push_back(static_cast<uint32_t>(index));
        GLsizei count = static_cast<GLsizei>(indices.size() - static_cast<size_t>(offset) / sizeof(uint32_t));
        count -= count % 3;
        e.subMeshes.emplace_back(offset, count);
    }
    glBindVertexArray(e.vao);
    glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_DYNAMIC_DRAW);
    const GLsizei stride = static_cast<GLsizei>(floats * sizeof(float));
    const GLint sizes[6] = {3, 3, 2, 4, 4, 4};
    size_t offset = 0;
    for (GLuint attr = 0; attr < (skinned ? 6u : 4u); ++attr) {
        glEnableVertexAttribArray(attr);
        glVertexAttribPointer(attr, sizes[attr], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset * sizeof(float)));
        offset += static_cast<size_t>(sizes[attr]);
    }
    for (GLuint attr = skinned ? 6u : 4u; attr < 6u; ++attr) glDisableVertexAttribArray(attr);
    glBindVertexArray(0);
    return e;
}

GLuint GlResources::Upload(const Texture2D& texture, GLuint existing) {
    GLuint id = existing;
    if (!id) glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.rgba().data());
    bool point = texture.filterMode == FilterMode::Point;
    // The mipmaps are rebuilt after each upload because the linear minifying filter reads them;
    // GL_NEAREST reads level 0 alone.
    if (!point) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, point ? GL_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    GLint wrap = texture.wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return id;
}

GLuint GlResources::TextureFor(const std::shared_ptr<Texture>& texture) {
    if (!texture) return 0;
    if (auto* target = dynamic_cast<RenderTexture*>(texture.get())) {
        GlFramebuffer* fb = TargetFor(*target);
        return fb ? fb->colorTexture() : 0;
    }
    auto* image = dynamic_cast<Texture2D*>(texture.get());
    if (!image) return 0;
    TextureEntry& e = m_textures[texture->id()];
    if (!e.id || e.version != image->version()) {
        // Passing the old name refills the texture in place, so its name stays the same across
        // versions.
        e.id = Upload(*image, e.id);
        e.version = image->version();
        e.owner = texture;
    }
    return e.id;
}

GlFramebuffer* GlResources::TargetFor(RenderTexture& texture) {
    auto& slot = m_targets[texture.id()];
    if (!slot) slot = std::make_unique<GlFramebuffer>();
    // Runs on every lookup with the texture's current size. After a failure the slot stays in the
    // map, and the next lookup tries again.
    if (!slot->Ensure(texture.width(), texture.height(), GL_RGBA8, true)) return nullptr;
    return slot.get();
}

void GlResources::ReleaseTarget(uint64_t textureId) { m_targets.erase(textureId); }

void GlResources::Purge() {
    for (auto it = m_meshes.begin(); it != m_meshes.end();) {
        if (it->second.owner.expired()) {
            DeleteMesh(it->second);
            it = m_meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (it->second.owner.expired()) {
            // The entry has no destructor that frees its GL name, so the name must be deleted
            // before the erase.
            if (it->second.id) glDeleteTextures(1, &it->second.id);
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
