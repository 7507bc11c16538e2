#pragma once
// Places a user-interface container below the safe-area edge and, when asked, clear of the
// banner. Runs at start and again whenever the banner height becomes known.
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace cat {

enum class UIType : int32_t { NGUI = 0, UGUI = 1 };
enum class ScreenType : int32_t { Landscape = 0, Portrait = 1 };

class UIPosition : public eng::Behaviour {
    PAW_COMPONENT(UIPosition)
    UIType CurrentUIType = UIType::UGUI;
    ScreenType CurrentScreenType = ScreenType::Portrait;  // kept for scenes; not consulted
    eng::Vector2 LandscapeRect{800, 480};
    eng::Vector2 PortraitRect{480, 800};
    eng::Vector3 Offset;
    eng::Ref<eng::Transform> ContainerNGUI;
    eng::Ref<eng::RectTransform> ContainerUGUI;
    bool IsBannerAdapt = false;
    eng::Vector3 SetVec;

    void VisitFields(eng::FieldVisitor& f) override;
    void ForceUpdate();

protected:
    void Start() override { ForceUpdate(); }
    void OnEnable() override;

private:
    // Height of the screen in the container's units (portrait reference width).
    float PortraitHeight() const;
    float TopEdgeY(float h) const;
    void PlaceNGUI();
    void PlaceUGUILandscape();
    void PlaceUGUIPortrait();
};

}  // namespace cat
