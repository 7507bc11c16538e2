#pragma once
// The user interface of one frame as triangles, back to front, in batches that share a texture
// and a clip rectangle. Built on every backend (UiFrameBuilder); the window backend draws it and
// tests read it headless.
#include <memory>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiVertex.h"

namespace eng {

struct UiBatch {
    std::shared_ptr<Texture> texture;  // never null: plain shapes use the white texture
    bool clipped = false;
    Rect clip;                         // screen pixels, origin bottom-left
    std::vector<UiVertex> vertices;    // three per triangle
};

class UiDrawList {
public:
    std::vector<UiBatch> batches;

    // Starts a new batch unless the last one has the same texture and clip.
    UiBatch& BatchFor(const std::shared_ptr<Texture>& texture, bool clipped, const Rect& clip);
    // A quad from four screen corners (bottom-left, top-left, top-right, bottom-right) with the
    // texture rectangle uv (x, y = u, v of the bottom-left corner).
    void AddQuad(const std::shared_ptr<Texture>& texture, bool clipped, const Rect& clip, const Vector2 corners[4],
                 const Rect& uv, const Color& color);
    size_t triangleCount() const;
    bool empty() const { return batches.empty(); }
};

}  // namespace eng
