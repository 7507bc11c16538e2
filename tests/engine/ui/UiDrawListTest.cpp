#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GUI.h"
#include "engine/ui/GuiRecorder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFrameBuilder.h"
#include "tests/engine/ui/UiFixture.h"

namespace eng {
namespace {

// The limits start inside out, so the first vertex replaces them all. With no vertices they stay
// that way, which is why the count is kept as well.
struct Extent {
    float xMin = 1e9f, xMax = -1e9f, yMin = 1e9f, yMax = -1e9f;
    size_t vertices = 0;
};

// Takes in every batch, so the result is the bounding box of the whole frame and not of one
// element.
Extent ExtentOf(const UiDrawList& list) {
    Extent e;
    for (const UiBatch& b : list.batches)
        for (const UiVertex& v : b.vertices) {
            e.xMin = std::min(e.xMin, v.position.x);
            e.xMax = std::max(e.xMax, v.position.x);
            e.yMin = std::min(e.yMin, v.position.y);
            e.yMax = std::max(e.yMax, v.position.y);
            ++e.vertices;
        }
    return e;
}

class UiDrawListTest : public ::testing::Test, protected test::UiFixture {};

TEST_F(UiDrawListTest, FilledImageCoversItsFillFromTheOrigin) {
    // 200 x 20 units become 400 x 40 pixels: 280 to 680 across and 780 to 820 up.
    auto* image = Add<Image>("Bar", {0, 0}, {200, 20});
    image->type = Image::Type::Filled;
    struct Case {
        Image::FillMethod method;
        int origin;
        float fill;
        float xMin, xMax, yMin, yMax;  // pixels
    };
    // A quarter of 400 pixels is 100, taken from the left for origin 0 (280 to 380) and from the
    // right for origin 1 (580 to 680). Half of the height is 20, taken from the bottom.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, 0.25f, 280, 380, 780, 820},
        {Image::FillMethod::Horizontal, 1, 0.25f, 580, 680, 780, 820},
        {Image::FillMethod::Vertical, 0, 0.5f, 280, 680, 780, 800},
        {Image::FillMethod::Radial360, 0, 1.0f, 280, 680, 780, 820},
    };
    for (const Case& c : cases) {
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillAmount(c.fill);
        Extent e = ExtentOf(UiFrameBuilder::Build());
        EXPECT_NEAR(e.xMin, c.xMin, 0.01f);
        EXPECT_NEAR(e.xMax, c.xMax, 0.01f);
        EXPECT_NEAR(e.yMin, c.yMin, 0.01f);
        EXPECT_NEAR(e.yMax, c.yMax, 0.01f);
    }
    image->fillAmount(0);
    // A fill of zero has to produce no geometry at all, not a quad of zero width.
    EXPECT_EQ(ExtentOf(UiFrameBuilder::Build()).vertices, 0u);
}

TEST_F(UiDrawListTest, RadialFillSweepsClockwiseFromTheBottom) {
    auto* image = Add<Image>("Dial", {0, 0}, {100, 100});
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Radial360;
    image->fillAmount(0.25f);  // bottom centre to left centre: the lower-left quarter
    Extent e = ExtentOf(UiFrameBuilder::Build());
    // The whole dial spans 380 to 580 by 700 to 900, so a quarter reaches exactly to the centre on
    // both axes.
    EXPECT_NEAR(e.xMin, 380, 0.01f);
    EXPECT_NEAR(e.xMax, 480, 0.01f);
    EXPECT_NEAR(e.yMin, 700, 0.01f);
    EXPECT_NEAR(e.yMax, 800, 0.01f);
}

TEST_F(UiDrawListTest, GroupAlphaScaledAndHiddenElements) {
    auto* image = Add<Image>("Panel", {0, 0});
    image->color = Color(1, 0, 0, 0.8f);
    canvas->AddComponent<CanvasGroup>()->alpha = 0.5f;
    image->transform().localScale({0.5f, 2, 1});
    UiDrawList list = UiFrameBuilder::Build();
    ASSERT_EQ(list.batches.size(), 1u);
    // The image's own alpha of 0.8 is multiplied by the group's 0.5.
    EXPECT_FLOAT_EQ(list.batches[0].vertices[0].color.a, 0.4f);
    Extent e = ExtentOf(list);
    // The image is 200 pixels square before scaling, so 0.5 and 2 make it 100 by 400.
    EXPECT_NEAR(e.xMax - e.xMin, 100, 0.01f);
    EXPECT_NEAR(e.yMax - e.yMin, 400, 0.01f);
    canvas->GetComponent<CanvasGroup>()->alpha = 0;
    // A fully transparent group is left out of the list instead of being drawn invisibly.
    EXPECT_TRUE(UiFrameBuilder::Build().empty());
}

TEST_F(UiDrawListTest, TextIsLaidOutInsideItsRectangleAndWraps) {
    auto* text = Add<Text>("Label", {0, 0}, {200, 100});
    text->text = "Hello there, this line wraps";
    text->fontSize = 20;
    text->alignment = TextAnchor::MiddleCenter;
    UiDrawList list = UiFrameBuilder::Build();
    ASSERT_FALSE(list.empty()) << "the DejaVu font is installed";
    Extent e = ExtentOf(list);
    EXPECT_GE(e.xMin, 280 - 1);
    EXPECT_LE(e.xMax, 680 + 1);
    EXPECT_GT(e.yMax - e.yMin, 2 * 20 * 2 * 0.9f) << "two lines at 40 pixels";
    EXPECT_NEAR((e.xMin + e.xMax) / 2, 480, 12);
    EXPECT_GT(text->preferredWidth(), 200);

    // Best fit picks the largest size whose lines still fit the rectangle's height.
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 8;
    text->resizeTextMaxSize = 60;
    h.Step();
    int fitted = text->EffectiveFontSize();
    EXPECT_GT(fitted, 8);
    EXPECT_LT(fitted, 60);
    text->GetComponent<RectTransform>()->sizeDelta({400, 200});
    h.Step();
    EXPECT_GT(text->EffectiveFontSize(), fitted);
}

TEST_F(UiDrawListTest, GuiCommandsDrawOverTheCanvasFromTheTopLeft) {
    Add<Image>("Back", {0, 0});
    GUI::color(Color(0, 0, 0, 0.5f));
    GUI::DrawTexture(Rect(0, 0, 100, 50), Texture2D::whiteTexture());
    auto& commands = h.app().Service<GuiRecorder>().commands;
    UiDrawList list = UiFrameBuilder::Build();
    // Building the list leaves the recorded command in place.
    ASSERT_EQ(commands.size(), 1u);
    ASSERT_EQ(list.batches.size(), 1u) << "same white texture: one batch";
    const auto& v = list.batches[0].vertices;
    ASSERT_EQ(v.size(), 12u);
    // Six vertices per quad, so the GUI quad starts at index 6. Its rectangle is 50 pixels high
    // from the top, which puts its lower edge at 1600 - 50 = 1550.
    EXPECT_EQ(v[6].position, Vector2(0, 1550));  // the GUI quad comes last, at the top left
    EXPECT_FLOAT_EQ(v[6].color.a, 0.5f);
}

TEST_F(UiDrawListTest, ACanvasMarkedOverGuiDrawsAboveTheGuiCommands) {
    GUI::DrawTexture(Rect(0, 0, 100, 50), Texture2D::whiteTexture());
    GameObject* overlay = h.Create("Overlay");
    overlay->AddComponent<RectTransform>();
    // Reverses the usual order, in which GUI commands cover the canvases.
    overlay->AddComponent<Canvas>()->overGui = true;
    auto* cover = Add<Image>("Cover", {0, 0}, {10, 10}, overlay);
    cover->color = Color(1, 0, 0, 1);
    UiDrawList list = UiFrameBuilder::Build();
    // The red cover and the GUI quad still share a batch, since colour is stored per vertex.
    ASSERT_EQ(list.batches.size(), 1u);
    const auto& v = list.batches[0].vertices;
    ASSERT_EQ(v.size(), 12u);
    EXPECT_EQ(v[0].position, Vector2(0, 1550)) << "the GUI quad first";
    EXPECT_EQ(v.back().color, Color(1, 0, 0, 1)) << "the overlay's quad last, on top";
}

}  // namespace
}  // namespace eng
