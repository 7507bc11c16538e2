#include <gtest/gtest.h>

#include "engine/input/InputService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/GameHarness.h"

namespace eng {
namespace {

// Keeps the three events in separate counts because a press that is dragged away and let go raises
// ups but not clicks.
struct ClickCounter : Behaviour, IPointerClickHandler, IPointerDownHandler, IPointerUpHandler {
    PAW_COMPONENT(ClickCounter)
    int downs = 0, ups = 0, clicks = 0;
    void OnPointerDown(PointerEventData&) override { ++downs; }
    void OnPointerUp(PointerEventData&) override { ++ups; }
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

// A 960 x 1600 screen with a canvas scaled to a reference width of 480 (2 pixels per unit) and
// one 100 x 100 image whose centre sits 50 units right of the screen's centre.
class EventSystemTest : public ::testing::Test {
protected:
    EventSystemTest() {
        h.platform().SetScreenSize(960, 1600, 320);
        GameObject* es = h.Create("EventSystem");
        events = es->AddComponent<EventSystem>();
        canvasObject = h.Create("Canvas");
        canvasObject->AddComponent<RectTransform>();
        canvasObject->AddComponent<Canvas>();
        auto* scaler = canvasObject->AddComponent<CanvasScaler>();
        // 960 pixels across 480 units gives the factor of 2 behind the pixel positions in the
        // tests.
        scaler->referenceResolution = {480, 800};
        image = AddImage(canvasObject, "Button", {50, 0});
        counter = image->gameObject().AddComponent<ClickCounter>();
        h.Step();
    }

    Image* AddImage(GameObject* parent, const std::string& name, Vector2 position) {
        GameObject* go = h.Create(name);
        go->transform().SetParent(&parent->transform(), false);
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchoredPosition(position);
        return go->AddComponent<Image>();
    }

    // Takes screen pixels, not canvas units. The step between down and up lets the press be
    // handled in a frame of its own before the release arrives.
    void Tap(Vector2 p) {
        h.app().Service<InputService>().TouchDown(0, p);
        h.Step();
        h.app().Service<InputService>().TouchUp(0, p);
        h.Step();
    }

    // The question has to be asked while the finger is down, since a lifted finger is over
    // nothing. The release and the steps after it clear the touch, so calls can follow one another
    // with different points.
    bool OverUiWithFingerAt(Vector2 p) {
        auto& input = h.app().Service<InputService>();
        input.TouchDown(0, p);
        h.Step();
        bool over = EventSystem::current()->IsPointerOverGameObject(0);
        input.TouchUp(0, p);
        h.Step();
        h.Step();
        return over;
    }

    test::GameHarness h;
    EventSystem* events = nullptr;
    GameObject* canvasObject = nullptr;
    Image* image = nullptr;
    ClickCounter* counter = nullptr;
};

TEST_F(EventSystemTest, ImageCoversItsScaledRectangleOnScreen) {
    // Centre at screen (480 + 100, 800); half size 100 pixels.
    EXPECT_EQ(image->transform().position(), Vector3(580, 800, 0));
    struct Case {
        Vector2 point;
        bool over;
    };
    // The image spans 480 to 680 across and 700 to 900 up. The points sit one pixel either side of
    // its edges: 481 hits and 479 misses, 899 hits and 901 misses.
    const Case cases[] = {{{580, 800}, true}, {{481, 701}, true}, {{679, 899}, true},
                          {{479, 800}, false}, {{580, 901}, false}, {{100, 100}, false}};
    for (const Case& c : cases) EXPECT_EQ(OverUiWithFingerAt(c.point), c.over) << c.point.x << "," << c.point.y;
}

// Canvases are found because they register themselves; what they draw overlaps back to front by
// sortingOrder, then hierarchy order, whatever order they were enabled in.
TEST_F(EventSystemTest, CanvasesComeAndGoAndOverlapInHierarchyOrder) {
    GameObject* second = h.Create("SecondCanvas");
    second->AddComponent<RectTransform>();
    Canvas* secondCanvas = second->AddComponent<Canvas>();
    // The same scaling as the first canvas puts both images on the same pixels, so the order alone
    // decides which is in front.
    second->AddComponent<CanvasScaler>()->referenceResolution = {480, 800};
    Image* top = AddImage(second, "Top", {50, 0});
    h.Step();
    const Vector2 centre{580, 800};
    // RaycastAll lists hits front to back, so the first entry is the topmost graphic; null stands
    // for no hit.
    auto front = [&] {
        auto hits = events->RaycastAll(centre);
        return hits.empty() ? nullptr : hits.front();
    };
    EXPECT_EQ(front(), top) << "the later root is drawn over the earlier one";

    auto* firstCanvas = canvasObject->GetComponent<Canvas>();
    firstCanvas->enabled(false);
    firstCanvas->enabled(true);  // enabled last, still earlier in the hierarchy
    h.Step();
    EXPECT_EQ(front(), top);
    // Both images are still hit, so the answer above comes from the ordering and not from one
    // canvas having dropped out.
    EXPECT_EQ(events->RaycastAll(centre).size(), 2u);

    // The sorting order outranks the hierarchy: the earlier canvas now comes in front of the later
    // one, which keeps its default order.
    firstCanvas->sortingOrder = 1;
    h.Step();
    EXPECT_EQ(front(), image) << "a higher sorting order comes first";

    top->gameObject().SetActive(false);
    // Asked without a step in between, unlike the canvas changes below, which are checked after
    // one.
    EXPECT_EQ(events->RaycastAll(centre).size(), 1u) << "a hidden graphic leaves the hit-test at once";
    top->gameObject().SetActive(true);
    secondCanvas->enabled(false);
    h.Step();
    EXPECT_EQ(events->RaycastAll(centre).size(), 1u) << "a disabled canvas draws nothing";
    secondCanvas->enabled(true);
    h.Step();
    EXPECT_EQ(events->RaycastAll(centre).size(), 2u);
    // The second canvas and its image go together; the step lets the destruction take effect
    // before the hits are counted.
    Object::Destroy(second);
    h.Step();
    ASSERT_EQ(events->RaycastAll(centre).size(), 1u) << "a destroyed canvas is gone";
    EXPECT_EQ(front(), image);
}

TEST_F(EventSystemTest, NoFingerDownIsOverNothingButTheMouseStillCounts) {
    EXPECT_FALSE(events->IsPointerOverGameObject(0));
    h.app().Service<InputService>().MouseMove({580, 800});
    h.Step();
    // The mouse is pointer -1 and needs no button held, whereas a finger id counts only while that
    // finger is touching.
    EXPECT_TRUE(events->IsPointerOverGameObject(-1));
    EXPECT_FALSE(events->IsPointerOverGameObject(3));
}

TEST_F(EventSystemTest, ElementsThatLetPointersThrough) {
    const Vector2 centre{580, 800};
    // Each switch below is put back before the next is tried, so a miss can have just one cause.
    image->raycastTarget = false;
    EXPECT_FALSE(OverUiWithFingerAt(centre));
    image->raycastTarget = true;

    auto* group = canvasObject->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_FALSE(OverUiWithFingerAt(centre));
    group->blocksRaycasts = true;
    // A hit in the middle of the sequence shows that the earlier switches really were restored.
    EXPECT_TRUE(OverUiWithFingerAt(centre));

    // A zero scale shrinks the rectangle to nothing, so the element cannot be hit although it is
    // still active.
    image->transform().localScale(Vector3::zero());
    EXPECT_FALSE(OverUiWithFingerAt(centre));
    image->transform().localScale(Vector3::one());

    image->gameObject().SetActive(false);
    EXPECT_FALSE(OverUiWithFingerAt(centre));
}

TEST_F(EventSystemTest, MaskClipsHitsOfElementsBelowIt) {
    // A 40 x 40 masking panel at the screen's centre holds a large image: only the panel's part hits.
    Image* panel = AddImage(canvasObject, "Panel", {0, 0});
    panel->raycastTarget = false;
    panel->GetComponent<RectTransform>()->sizeDelta({40, 40});
    panel->gameObject().AddComponent<RectMask2D>();
    Image* big = AddImage(&panel->gameObject(), "Big", {0, 0});
    big->GetComponent<RectTransform>()->sizeDelta({400, 400});
    image->gameObject().SetActive(false);
    EXPECT_TRUE(OverUiWithFingerAt({480, 800}));
    EXPECT_FALSE(OverUiWithFingerAt({480, 900}));
}

TEST_F(EventSystemTest, TapClicksAndAReleaseElsewhereDoesNot) {
    Tap({580, 800});
    EXPECT_EQ(counter->downs, 1);
    EXPECT_EQ(counter->ups, 1);
    EXPECT_EQ(counter->clicks, 1);

    auto& input = h.app().Service<InputService>();
    input.TouchDown(0, {580, 800});
    h.Step();
    // (100, 100) is well outside the image, so the finger leaves the pressed element before it
    // lifts.
    input.TouchMove(0, {100, 100});
    h.Step();
    input.TouchUp(0, {100, 100});
    h.Step();
    EXPECT_EQ(counter->downs, 2);
    // The release still goes to the element that was pressed, even though the finger is no longer
    // over it; just the click is withheld.
    EXPECT_EQ(counter->ups, 2);
    EXPECT_EQ(counter->clicks, 1);
}

TEST_F(EventSystemTest, MovingTheElementThroughItsTransformMovesItsAnchoredPosition) {
    auto* rt = image->GetComponent<RectTransform>();
    Vector3 local = image->transform().localPosition();
    image->transform().localPosition({local.x, -30, local.z});
    h.Step();
    EXPECT_EQ(rt->anchoredPosition(), Vector2(50, -30));
    EXPECT_EQ(image->transform().position(), Vector3(580, 740, 0));
}

TEST_F(EventSystemTest, CurrentFollowsTheEnabledEventSystem) {
    EXPECT_EQ(EventSystem::current(), events);
    events->enabled(false);
    // Disabling clears the current system at once, with no step, and no other system exists to
    // take over.
    EXPECT_EQ(EventSystem::current(), nullptr);
}

}  // namespace
}  // namespace eng
