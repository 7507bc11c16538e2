#pragma once
// Shows any texture (a Texture2D or a RenderTexture) in its rectangle; uvRect picks the part.
#include <memory>

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace eng {

class RawImage : public Graphic {
    PAW_COMPONENT(RawImage)
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    void VisitFields(FieldVisitor& f) override;
    void PopulateMesh(UiDrawList& list, const UiElement& element) const override;
    std::shared_ptr<Texture> mainTexture() const override { return texture; }
};

}  // namespace eng
