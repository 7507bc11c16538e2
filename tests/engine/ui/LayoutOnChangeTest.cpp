// The UI is laid out only after something it depends on changed, and a change is seen by the
// very next read: a hit-test in the same frame, without a frame in between.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"
#include "tests/engine/ui/UiFixture.h"

namespace eng {
namespace {

// The fixture's canvas with one 100 x 100 image at the screen's centre, settled.
struct CanvasWithImage {
    CanvasWithImage() {
        image = ui.Add<Image>("Image", {0, 0});
        ui.h.Step(2);
    }

    UiService& service() { return ui.h.app().Service<UiService>(); }
    RectTransform* rect() { return image->GetComponent<RectTransform>(); }
    // The names of the graphics under a point given in units from the screen's centre, front first.
    std::vector<std::string> HitsAt(Vector2 units) {
        std::vector<std::string> names;
        for (Graphic* g : EventSystem::current()->RaycastAll(test::UiFixture::Pixel(units)))
            names.push_back(g->gameObject().name());
        return names;
    }
    bool Hits(Vector2 units, const std::string& name) {
        auto names = HitsAt(units);
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    test::UiFixture ui;
    Image* image = nullptr;
};

class LayoutOnChangeTest : public ::testing::Test, protected CanvasWithImage {};

TEST_F(LayoutOnChangeTest, SettledFramesLayOutNothing) {
    const uint64_t before = service().layoutCount();
    for (int i = 0; i < 10; ++i) {
        // Writing the values it already has is no change.
        image->GetComponent<RectTransform>()->anchoredPosition({0, 0});
        image->transform().localScale({1, 1, 1});
        image->gameObject().SetActive(true);
        ui.h.Step();
        EXPECT_TRUE(Hits({0, 0}, "Image"));
    }
    EXPECT_EQ(service().layoutCount(), before);
}

// A pulsing button: a move places and collects only the moved subtree again.
TEST_F(LayoutOnChangeTest, AMovedElementIsPlacedAgainAlone) {
    ui.Add<Image>("Badge", {0, 0}, {20, 20}, &image->gameObject());
    ui.h.Step();
    const uint64_t before = service().layoutCount();
    for (float scale : {1.5f, 2.0f, 1.2f}) {
        image->transform().localScale({scale, scale, 1});
        rect()->anchoredPosition({0, 10 * scale});
        EXPECT_TRUE(Hits({50 * scale - 2, 10 * scale}, "Image")) << scale;
        EXPECT_FALSE(Hits({50 * scale + 2, 10 * scale}, "Image")) << scale;
        EXPECT_TRUE(Hits({10 * scale - 2, 10 * scale}, "Badge")) << "the child follows";
        ui.h.Step();
    }
    EXPECT_EQ(service().layoutCount(), before);
}

TEST(LayoutOnChange, EachChangeIsSeenByTheNextHitTestOfTheSameFrame) {
    using Scene = CanvasWithImage;
    struct Case {
        const char* change;
        std::function<void(Scene&)> apply;
        Vector2 probe;       // units from the screen's centre
        bool imageHitAfter;  // whether the probe hits "Image" after the change (and not before)
    };
    const std::vector<Case> cases = {
        {"anchoredPosition", [](Scene& s) { s.rect()->anchoredPosition({200, 0}); }, {200, 0}, true},
        {"sizeDelta", [](Scene& s) { s.rect()->sizeDelta({300, 100}); }, {120, 0}, true},
        {"pivot", [](Scene& s) { s.rect()->pivot({0, 0.5f}); }, {80, 0}, true},
        {"anchors", [](Scene& s) { s.rect()->anchors({1, 0.5f}); }, {200, 0}, true},
        {"transform scaled", [](Scene& s) { s.image->transform().localScale({3, 1, 1}); }, {120, 0}, true},
        {"transform moved", [](Scene& s) { s.image->transform().localPosition({150, 0, 0}); }, {150, 0}, true},
        {"object deactivated", [](Scene& s) { s.image->gameObject().SetActive(false); }, {0, 0}, false},
        {"graphic disabled", [](Scene& s) { s.image->enabled(false); }, {0, 0}, false},
        {"object destroyed", [](Scene& s) { App::Current().DestroyImmediate(&s.image->gameObject()); }, {0, 0}, false},
        {"rect transform removed", [](Scene& s) { App::Current().DestroyImmediate(s.rect()); }, {0, 0}, false},
        {"group added", [](Scene& s) { s.image->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false; },
         {0, 0}, false},
        // One pixel per unit: the image now covers pixels 190..290 x 350..450.
        {"screen resized", [](Scene& s) { s.ui.h.platform().SetScreenSize(480, 800, 160); }, {-120, -200}, true},
        {"canvas parent moved",
         [](Scene& s) {
             GameObject* holder = s.ui.h.Create("Holder");
             s.ui.canvas->transform().SetParent(&holder->transform(), false);
             s.ui.h.Step();
             holder->transform().localPosition({400, 0, 0});
         },
         {200, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Scene s;
        ASSERT_NE(s.Hits(c.probe, "Image"), c.imageHitAfter);
        c.apply(s);
        EXPECT_EQ(s.Hits(c.probe, "Image"), c.imageHitAfter);
        s.ui.h.Step();
        EXPECT_EQ(s.Hits(c.probe, "Image"), c.imageHitAfter) << "and the frames after";
    }
}

// A group's fields are plain fields; the layout compares them when it is read.
TEST_F(LayoutOnChangeTest, GroupAndMaskFieldsAreSeen) {
    auto* group = image->gameObject().AddComponent<CanvasGroup>();
    ui.h.Step();
    const uint64_t before = service().layoutCount();
    group->alpha = 0.25f;
    ASSERT_FALSE(service().Elements().empty());
    EXPECT_FLOAT_EQ(service().Elements().front().alpha, 0.25f);
    EXPECT_EQ(service().layoutCount(), before + 1);
    group->interactable = false;
    EXPECT_FALSE(service().Elements().front().interactable);

    // A panel masking a child that pokes out to its right.
    Image* panel = ui.Add<Image>("Panel", {-200, 0});
    ui.Add<Image>("Child", {100, 0}, {100, 100}, &panel->gameObject());
    auto* mask = panel->gameObject().AddComponent<RectMask2D>();
    ui.h.Step();
    EXPECT_FALSE(Hits({-100, 0}, "Child"));
    mask->enabled(false);
    EXPECT_TRUE(Hits({-100, 0}, "Child"));
    auto* graphicMask = panel->gameObject().AddComponent<Mask>();
    ui.h.Step();
    graphicMask->showMaskGraphic = false;
    bool panelShown = true;
    for (const UiElement& e : service().Elements())
        if (e.graphic == panel) panelShown = e.visible;
    EXPECT_FALSE(panelShown);
}

TEST_F(LayoutOnChangeTest, HierarchyChangesAreSeen) {
    // A panel opened this frame is hit this frame.
    Image* panel = ui.Add<Image>("Panel", {0, 0}, {200, 200});
    panel->gameObject().SetActive(false);
    ui.h.Step();
    EXPECT_EQ(HitsAt({0, 0}).front(), "Image");
    panel->gameObject().SetActive(true);
    EXPECT_EQ(HitsAt({0, 0}).front(), "Panel");

    // Sibling order decides which is in front.
    panel->transform().SetSiblingIndex(0);
    EXPECT_EQ(HitsAt({0, 0}).front(), "Image");

    // An element moved under an offset parent follows it.
    Image* side = ui.Add<Image>("Side", {-200, 300});
    ui.h.Step();
    image->transform().SetParent(&side->transform(), false);
    EXPECT_TRUE(Hits({-200, 300}, "Image"));
    EXPECT_FALSE(Hits({0, 0}, "Image"));

    // A later canvas in front of the first, then behind it by its sorting order.
    GameObject* front = ui.h.Create("Front");
    front->AddComponent<RectTransform>();
    front->AddComponent<Canvas>();
    front->AddComponent<CanvasScaler>()->referenceResolution = {480, 800};
    ui.Add<Image>("Cover", {0, 0}, {400, 400}, front);
    EXPECT_EQ(HitsAt({0, 0}).front(), "Cover");
    ui.canvas->GetComponent<Canvas>()->sortingOrder = 5;
    EXPECT_EQ(HitsAt({0, 0}).front(), "Panel");
}

}  // namespace
}  // namespace eng
