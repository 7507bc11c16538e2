#pragma once
// A drawn user-interface element: a colour, and whether pointers hit it. Each kind of graphic
// turns itself into triangles for the frame's draw list (PopulateMesh).
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace eng {

class UiDrawList;
struct UiElement;

class Graphic : public Behaviour {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    void VisitFields(FieldVisitor& f) override;

    // Appends this element's triangles (already laid out, see UiLayout).
    virtual void PopulateMesh(UiDrawList& list, const UiElement& element) const;
    // Texture drawn; nullptr: plain colour.
    virtual std::shared_ptr<Texture> mainTexture() const { return nullptr; }
    // Whether pointers hit it now (raycastTarget, unless a kind of graphic adds conditions).
    virtual bool IsRaycastTarget() const { return raycastTarget; }

    // Tint that CrossFadeColor or a control's state multiplies into color (Button, Toggle).
    Color stateTint{1, 1, 1, 1};

protected:
    // Showing or hiding a graphic makes the UI lay out again, so hit-tests never see a graphic
    // that is gone or miss one that came.
    void OnEnable() override;
    void OnDisable() override;
    // A quad covering local (pivot-relative) rectangle r with texture rectangle uv.
    void AddLocalQuad(UiDrawList& list, const UiElement& element, const Rect& local, const Rect& uv,
                      const Color& tint) const;
    // The same with a texture other than mainTexture (a graphic drawn from several pieces).
    static void AddLocalQuad(UiDrawList& list, const UiElement& element, const std::shared_ptr<Texture>& texture,
                             const Rect& local, const Rect& uv, const Color& tint);
    Color DrawColor(const UiElement& element) const;
};

}  // namespace eng
