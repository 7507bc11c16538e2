// What the inspector reads of the user interface (each element's rectangle on screen, whether it
// shows, a text's size on screen and whether it fits its box) and the skin's pieces: sliced
// rounded images with a shadow under them, and icon glyphs baked when a text asks for them.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/render/Texture2D.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFrameBuilder.h"
#include "engine/ui/UiLayout.h"
#include "tests/engine/ui/UiFixture.h"

namespace eng {
namespace {

// The readouts of a component by name, as the dump writes them.
struct Readouts : FieldVisitor {
    std::optional<Rect> rect;
    std::optional<bool> shown, fits;
    std::optional<float> pixels;
    std::optional<int32_t> order;
    void Visit(const FieldInfo& f) override {
        const std::string name = f.name;
        if (name == "screenRect") rect = *static_cast<Rect*>(f.ptr);
        if (name == "shown") shown = *static_cast<bool*>(f.ptr);
        if (name == "drawOrder") order = *static_cast<int32_t*>(f.ptr);
        if (name == "fitsBox") fits = *static_cast<bool*>(f.ptr);
        if (name == "pixelFontSize") pixels = *static_cast<float*>(f.ptr);
    }
};

Readouts Read(Component& c) {
    UiLayout::LayoutAll();
    Readouts r;
    c.VisitReadouts(r);
    return r;
}

class ScreenReadoutsTest : public ::testing::Test, protected test::UiFixture {};

TEST_F(ScreenReadoutsTest, AnElementsRectangleIsInScreenPixelsAndHiddenOnesSayNotShown) {
    // The fixture's screen is 960 x 1600 at 2 pixels per unit.
    auto* image = Add<Image>("Panel", {100, -50}, {200, 80});
    auto* rect = image->GetComponent<RectTransform>();
    Readouts r = Read(*rect);
    ASSERT_TRUE(r.rect && r.shown && r.order);
    EXPECT_NEAR(r.rect->x, 480 + 2 * (100 - 100), 0.01f);
    EXPECT_NEAR(r.rect->y, 800 + 2 * (-50 - 40), 0.01f);
    EXPECT_NEAR(r.rect->width, 400, 0.01f);
    EXPECT_NEAR(r.rect->height, 160, 0.01f);
    EXPECT_TRUE(*r.shown);
    EXPECT_GE(*r.order, 0);

    auto* group = canvas->AddComponent<CanvasGroup>();
    group->alpha = 0;
    EXPECT_FALSE(*Read(*rect).shown) << "faded out";
    group->alpha = 1;
    image->gameObject().SetActive(false);
    EXPECT_FALSE(*Read(*rect).shown) << "inactive";
    EXPECT_EQ(*Read(*rect).order, -1);
}

TEST_F(ScreenReadoutsTest, AMaskClipsTheRectangleAndHidesWhatLiesWhollyOutsideIt) {
    auto* viewport = Add<Image>("Viewport", {0, 0}, {100, 100});
    viewport->gameObject().AddComponent<RectMask2D>();
    auto* half = Add<Image>("Half", {50, 0}, {100, 40}, &viewport->gameObject());
    auto* outside = Add<Image>("Outside", {0, 300}, {100, 40}, &viewport->gameObject());
    Readouts r = Read(*half->GetComponent<RectTransform>());
    EXPECT_NEAR(r.rect->width, 100, 0.01f) << "the half inside the viewport: 50 units";
    EXPECT_TRUE(*r.shown);
    EXPECT_FALSE(*Read(*outside->GetComponent<RectTransform>()).shown);

    // A container (a list entry: a button drawn by the images inside it) is clipped the same way.
    auto* entry = Add<Button>("Entry", {-50, 0}, {100, 40}, &viewport->gameObject());
    Add<Image>("Face", {0, 0}, {100, 40}, &entry->gameObject());
    auto* parked = Add<Button>("Parked", {0, -300}, {100, 40}, &viewport->gameObject());
    Readouts e = Read(*entry->GetComponent<RectTransform>());
    EXPECT_NEAR(e.rect->x, 480 - 100, 0.01f) << "starts at the viewport's left edge";
    EXPECT_NEAR(e.rect->width, 100, 0.01f);
    EXPECT_TRUE(*e.shown);
    EXPECT_FALSE(*Read(*parked->GetComponent<RectTransform>()).shown);
}

TEST_F(ScreenReadoutsTest, ATextTellsItsSizeOnScreenAndWhetherItFitsItsBox) {
    auto* text = Add<Text>("Label", {0, 0}, {120, 30});
    text->fontSize = 20;
    text->text = "Walk";
    Readouts r = Read(*text);
    EXPECT_NEAR(*r.pixels, 40, 0.01f) << "20 units at 2 pixels per unit";
    EXPECT_TRUE(*r.fits);
    text->text = "A caption far too long for this little box";
    EXPECT_FALSE(*Read(*text).fits) << "wrapped lines run out of the box's height";
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 4;
    text->resizeTextMaxSize = 20;
    EXPECT_TRUE(*Read(*text).fits) << "best fit shrinks it until it fits";
    EXPECT_LT(*Read(*text).pixels, 40);
}

TEST_F(ScreenReadoutsTest, ASlicedImageKeepsItsCornersAndDrawsItsShadowUnderIt) {
    auto sprite = std::make_shared<Texture2D>(64, 64);
    auto* image = Add<Image>("Button", {0, 0}, {200, 60});
    image->sprite = sprite;
    image->type = Image::Type::Sliced;
    image->border = {30, 30, 30, 30};
    image->pixelsPerUnit = 3;  // corners of 10 units
    UiDrawList list = UiFrameBuilder::Build();
    size_t vertices = 0;
    for (const UiBatch& b : list.batches) vertices += b.vertices.size();
    EXPECT_EQ(vertices, 9u * 6u) << "nine pieces";
    image->shadowSprite = std::make_shared<Texture2D>(64, 64);
    image->shadowColor = Color(0, 0, 0, 0.4f);
    image->stateTint = Color(0.5f, 0.5f, 0.5f, 1);  // pressed
    list = UiFrameBuilder::Build();
    ASSERT_EQ(list.batches.size(), 2u);
    EXPECT_EQ(list.batches[0].texture, image->shadowSprite) << "the shadow first, under the image";
    EXPECT_FLOAT_EQ(list.batches[0].vertices[0].color.r, 0) << "a pressed tint never darkens the shadow";
    EXPECT_FLOAT_EQ(list.batches[0].vertices[0].color.a, 0.4f);
}

TEST_F(ScreenReadoutsTest, AnIconGlyphIsBakedOnceATextAsksForIt) {
    Font& font = *Font::Default();
    const uint32_t mark = 0x2713;  // a check mark, outside the built-in ranges
    EXPECT_EQ(font.GetAtlas(20).glyphs.count(mark), 0u);
    font.Require("\xe2\x9c\x93 done");
    EXPECT_EQ(font.GetAtlas(20).glyphs.count(mark), 1u);
}

}  // namespace
}  // namespace eng
