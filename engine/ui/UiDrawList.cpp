/*
 * Gathers coloured, textured triangles into batches in drawing order. AddQuad asks BatchFor for
 * the batch to extend and appends two triangles to it.
 */
#include "engine/ui/UiDrawList.h"

#include "engine/render/Texture2D.h"

namespace eng {

UiBatch& UiDrawList::BatchFor(const std::shared_ptr<Texture>& texture, bool clipped, const Rect& clip) {
    // Replaced before the comparison, so neighbouring plain shapes share a batch.
    std::shared_ptr<Texture> tex = texture ? texture : Texture2D::whiteTexture();
    if (!batches.empty()) {
        UiBatch& last = batches.back();
        // Only the last batch may be extended: joining an earlier one would draw this quad beneath
        // what came between. The rectangle matters only when clipping is on.
        if (last.texture == tex && last.clipped == clipped && (!clipped || last.clip == clip)) return last;
    }
    UiBatch batch;
    batch.texture = tex;
    batch.clipped = clipped;
    batch.clip = clip;
    batches.push_back(std::move(batch));
    // The reference holds only until another batch is added.
    return batches.back();
}

void UiDrawList::AddQuad(const std::shared_ptr<Texture>& texture, bool clipped, const Rect& clip,
                         const Vector2 corners[4], const Rect& uv, const Color& color) {
    UiBatch& batch = BatchFor(texture, clipped, clip);
    UiVertex v0{corners[0], {uv.xMin(), uv.yMin()}, color};
    UiVertex v1{corners[1], {uv.xMin(), uv.yMax()}, color};
    UiVertex v2{corners[2], {uv.xMax(), uv.yMax()}, color};
    UiVertex v3{corners[3], {uv.xMax(), uv.yMin()}, color};
    batch.vertices.insert(batch.vertices.end(), {v0, v1, v2, v0, v2, v3});
}

size_t UiDrawList::triangleCount() const {
    size_t n = 0;
    for (const auto& b : batches) n += b.vertices.size() / 3;
    return n;
}

}  // namespace eng
