// A scroll list with a grid: cells placed row by row, the content growing with its rows, and
// dragging or the wheel scrolling it no further than its ends.
#include <gtest/gtest.h>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

namespace eng {
namespace {

class ScrollListTest : public ::testing::Test, public test::UiFixture {
protected:
    // A 300 x 200 viewport holding a content strip with a 3-column grid of `cells` 100 x 80 cells.
    void MakeList(int cells) {
        scroll = Add<ScrollRect>("Viewport", {0, 0}, {300, 200});
        scroll->gameObject().AddComponent<Image>();
        scroll->gameObject().AddComponent<RectMask2D>();
        grid = Add<GridLayoutGroup>("Content", {0, 0}, {300, 0}, &scroll->gameObject());
        auto* rect = grid->gameObject().GetComponent<RectTransform>();
        rect->anchors({0.5f, 1.0f});
        rect->pivot({0.5f, 1.0f});
        grid->cellSize = {100, 80};
        grid->spacing = {0, 10};
        grid->constraintCount = 3;
        scroll->content = rect;
        for (int i = 0; i < cells; ++i) Add<Image>("Cell" + std::to_string(i), {0, 0}, {1, 1}, &grid->gameObject());
        h.Step();
    }
    RectTransform* Cell(int i) {
        return grid->gameObject().transform().GetChild(i)->gameObject().GetComponent<RectTransform>();
    }
    void Drag(Vector2 fromUnits, Vector2 byUnits) {
        auto& input = h.app().Service<InputService>();
        input.TouchDown(0, Pixel(fromUnits));
        h.Step();
        for (int step = 1; step <= 4; ++step) {
            input.TouchMove(0, Pixel(fromUnits + byUnits * (step / 4.0f)));
            h.Step();
        }
        input.TouchUp(0, Pixel(fromUnits + byUnits));
        h.Step();
    }

    ScrollRect* scroll = nullptr;
    GridLayoutGroup* grid = nullptr;
};

TEST_F(ScrollListTest, CellsFillRowsFromTheTopLeftAndTheContentGrowsWithThem) {
    MakeList(7);
    struct Expected {
        int index;
        Vector2 position;
    };
    for (auto [index, position] : {Expected{0, {-100, 0}}, Expected{2, {100, 0}}, Expected{3, {-100, -90}},
                                   Expected{6, {-100, -180}}}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(Cell(index)->anchoredPosition(), position);
        EXPECT_EQ(Cell(index)->sizeDelta(), (Vector2{100, 80}));
    }
    EXPECT_FLOAT_EQ(grid->gameObject().GetComponent<RectTransform>()->sizeDelta().y, 3 * 80 + 2 * 10);

    Cell(1)->gameObject().SetActive(false);
    h.Step();
    EXPECT_EQ(Cell(2)->anchoredPosition(), (Vector2{0, 0})) << "a hidden cell leaves no gap";
}

TEST_F(ScrollListTest, DraggingScrollsNoFurtherThanTheEnds) {
    MakeList(9);  // three rows: 260 units of content in a 200 unit view
    auto* content = grid->gameObject().GetComponent<RectTransform>();
    Drag({0, -50}, {0, 40});
    EXPECT_NEAR(content->anchoredPosition().y, 40, 0.5f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 40.0f / 60, 0.01f);
    Drag({0, -80}, {0, 150});
    EXPECT_NEAR(content->anchoredPosition().y, 60, 0.5f) << "stops at the bottom end";
    Drag({0, 80}, {0, -300});
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f) << "stops at the top end";
    EXPECT_FALSE(scroll->dragging());
}

TEST_F(ScrollListTest, ContentThatFitsDoesNotMoveAndTheWheelScrollsOverTheView) {
    MakeList(3);
    auto* content = grid->gameObject().GetComponent<RectTransform>();
    Drag({0, 0}, {0, 60});
    EXPECT_EQ(content->anchoredPosition().y, 0);

    for (int i = 3; i < 9; ++i) Add<Image>("More" + std::to_string(i), {0, 0}, {1, 1}, &grid->gameObject());
    h.Step();
    auto& input = h.app().Service<InputService>();
    input.MouseMove(Pixel({0, 0}));
    input.MouseScroll({0, -1});
    h.Step();
    EXPECT_NEAR(content->anchoredPosition().y, 30, 0.5f);
}

}  // namespace
}  // namespace eng
