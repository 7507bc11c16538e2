#pragma once
// Base of images the renderer can sample: in-memory textures and render targets.
#include <cstdint>

#include "engine/scene/Asset.h"

namespace eng {

enum class FilterMode : int32_t { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode : int32_t { Repeat = 0, Clamp = 1 };

class Texture : public Asset {
public:
    virtual int width() const = 0;
    virtual int height() const = 0;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;

    // A process-wide identity for renderer caches; never reused.
    uint64_t id() const { return m_id; }

protected:
    Texture();

private:
    uint64_t m_id;
};

}  // namespace eng
