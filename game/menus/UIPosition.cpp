#include "game/menus/UIPosition.h"

#include "engine/platform/Screen.h"
#include "game/startup/PlayerPrefsKey.h"

namespace cat {
namespace {
float W() { return static_cast<float>(eng::Screen::width()); }
float H() { return static_cast<float>(eng::Screen::height()); }
}  // namespace

void UIPosition::VisitFields(eng::FieldVisitor& f) {
    f("CurrentUIType", CurrentUIType);
    f("CurrentScreenType", CurrentScreenType);
    f("LandscapeRect", LandscapeRect);
    f("PortraitRect", PortraitRect);
    f("Offset", Offset);
    f("ContainerNGUI", ContainerNGUI);
    f("ContainerUGUI", ContainerUGUI);
    f("IsBannerAdapt", IsBannerAdapt);
}

void UIPosition::OnEnable() {
    WhileEnabled(PlayerPrefsKey::BannerHeightChanged.Connect([this] { ForceUpdate(); }));
}

void UIPosition::ForceUpdate() {
    if (CurrentUIType == UIType::UGUI) {
        // The orientation is taken from the real screen size; a square screen counts as portrait.
        if (H() < W())
            PlaceUGUILandscape();
        else
            PlaceUGUIPortrait();
    } else {
        PlaceNGUI();
    }
}

// A screen of 960 by 1600 with reference width 480 has 2 pixels per unit, which gives a height of
// 800.
float UIPosition::PortraitHeight() const { return H() / (W() / PortraitRect.x); }

float UIPosition::TopEdgeY(float h) const {
    const eng::Rect& safe = PlayerPrefsKey::SafeArea;
    // Measured up from the centre: half the height less the whole safe-area loss, since the
    // factors 2 and 0.5 cancel for that part. With h 800 and 80 of 1600 pixels lost, (800 - 80) *
    // 0.5 gives 360, which is 40 below the edge at 400.
    float y = (h - h * ((H() - safe.height) / H()) * 2) * 0.5f + Offset.y;
    if (IsBannerAdapt) y -= PlayerPrefsKey::BannerHeight;
    return y;
}

void UIPosition::PlaceNGUI() {
    if (!ContainerNGUI) return;
    SetVec = {Offset.x, TopEdgeY(PortraitHeight()), Offset.z};
    ContainerNGUI->localPosition(SetVec);
}

void UIPosition::PlaceUGUILandscape() {
    if (!ContainerUGUI) return;
    float w = W() / (H() / LandscapeRect.y);
    float anchor = ContainerUGUI->anchorMin().x;
    float baseX = anchor == 0 ? Offset.x - w * 0.5f : anchor == 0.5f ? Offset.x : anchor == 1 ? Offset.x + w * 0.5f : 0;
    float x = w * ((W() - PlayerPrefsKey::SafeArea.width) / W()) + baseX;
    SetVec = {x, Offset.y, Offset.z};
    ContainerUGUI->transform().localPosition(SetVec);
}

void UIPosition::PlaceUGUIPortrait() {
    if (!ContainerUGUI) return;
    float min = ContainerUGUI->anchorMin().x;
    float max = ContainerUGUI->anchorMax().x;
    float x = 0;
    if (min == 0 && max == 0)
        x = Offset.x - PortraitRect.x * 0.5f;
    else if ((min == 0 && max == 1) || min == 0.5f)
        x = Offset.x;
    else if (min == 1)
        x = Offset.x + PortraitRect.x * 0.5f;
    SetVec = {x, TopEdgeY(PortraitHeight()), Offset.z};
    ContainerUGUI->transform().localPosition(SetVec);
}

}  // namespace cat
