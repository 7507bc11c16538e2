// Taps and swipes on the cat of "MainScene" through the real pointer, camera and ray casts: the
// part hit picks the touch type, a drag beyond 80 pixels is a swipe wherever it ends, a press on
// the menu is ignored until released, and a tap on the floor is a walk target.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/InputService.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/character/CatFixture.h"

namespace cat::test {
namespace {

class Pointer : public CatFixture {
protected:
    eng::InputService& input() { return h.app().Service<eng::InputService>(); }
    eng::Vector2 ScreenOf(const eng::Vector3& world) {
        const eng::Vector3 p = eng::Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    eng::Vector2 ScreenOfPart(const char* path, eng::Vector3 local = {}) {
        auto* part = eng::GameObject::Find(path);
        EXPECT_NE(part, nullptr) << path;
        return part ? ScreenOf(part->transform().TransformPoint(local)) : eng::Vector2{};
    }
    void Press(eng::Vector2 at) {
        input().TouchDown(0, at);
        Frames(1);
    }
    void Release(eng::Vector2 at) {
        input().TouchMove(0, at);
        Frames(1);
        input().TouchUp(0, at);
        Frames(1);
    }
    void Tap(eng::Vector2 at) {
        Press(at);
        Release(at);
    }
    // The cat's idle face-on pose is where these screen points were aimed.
    void Ready() {
        SettleIdle();
        raised.clear();
        controller->MoveComplete.Subscribe([this](eng::Object*, int n) { raised.push_back(n); });
    }
    std::vector<int> raised;
};

TEST_F(Pointer, ATapOnEachPartPlaysItsTouchType) {
    struct Case {
        const char* part;
        eng::Vector3 local;  // where on the part, in its own space
        int type;
    };
    const Case cases[] = {
        {"Cat/Model/HeadPivot/Head", {}, 1},
        {"Cat/Model/Torso/Belly", {}, 2},
        {"Cat/Model/LeftFeet", {}, 3},
        {"Cat/Model/RightFeet", {}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        Ready();
        Tap(ScreenOfPart(c.part, c.local));
        EXPECT_EQ(animator->GetInteger("TouchType"), c.type);
        EXPECT_EQ(audio->clip, controller->TouchActions[static_cast<size_t>(c.type - 1)]);
        EXPECT_FALSE(controller->isCanClick) << "cleared after every release";
        animator->SetInteger("TouchType", 0);
        audio->Stop();
        Frames(120);
    }
}

TEST_F(Pointer, ADragBeyondEightyPixelsIsASwipeWhereverItEnds) {
    const struct {
        float dx;
        int type;
    } cases[] = {{-81, 5}, {81, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dx);
        Ready();
        const eng::Vector2 head = ScreenOfPart("Cat/Model/HeadPivot/Head");
        Press(head);
        // Released well off the cat: straight up from the side of the drag.
        Release(eng::Vector2{head.x + c.dx, head.y + 300});
        EXPECT_EQ(animator->GetInteger("TouchType"), c.type);
        EXPECT_EQ(audio->clip, controller->TouchActions[4]);
        animator->SetInteger("TouchType", 0);
        audio->Stop();
        Frames(150);
    }
}

TEST_F(Pointer, AShortDragOffTheCatDoesNothing) {
    Ready();
    const eng::Vector2 head = ScreenOfPart("Cat/Model/HeadPivot/Head");
    Press(head);
    EXPECT_TRUE(controller->isCanClick);
    Release(eng::Vector2{head.x + 50, head.y + 250});
    EXPECT_EQ(animator->GetInteger("TouchType"), 0);
    EXPECT_FALSE(audio->isPlaying());
    EXPECT_TRUE(raised.empty()) << "not a ground tap either";
    EXPECT_EQ(repeat->currentState(), RepeatStates::Idle);
}

TEST_F(Pointer, APressThatStartsOnTheMenuIsIgnoredEvenWhenItEndsOnTheCat) {
    Ready();
    eng::GameObject* button = eng::GameObject::Find("ActionCanvas/SafeArea/Actions/Action3");
    ASSERT_NE(button, nullptr);
    // The middle button of the row, at its centre.
    eng::Vector3 corners[4];
    button->GetComponent<eng::RectTransform>()->GetWorldCorners(corners);
    const eng::Vector2 onButton{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    Press(onButton);
    EXPECT_TRUE(controller->isClickUI);
    EXPECT_FALSE(controller->isCanClick);
    Release(ScreenOfPart("Cat/Model/HeadPivot/Head"));
    EXPECT_FALSE(controller->isClickUI);
    EXPECT_EQ(animator->GetInteger("TouchType"), 0);
    EXPECT_EQ(animator->GetInteger("ActionType"), 0) << "released off the button: no action either";
    EXPECT_TRUE(raised.empty());
}

TEST_F(Pointer, ATapOnTheFloorSetsTheWalkTargetAndTellsTheListeners) {
    Ready();
    const eng::Vector3 spot{0.5f, 0, -0.8f};  // in view, clear of the cat and the buttons
    // The controller starts as if the last press had landed on the cat, so the very first
    // release of a scene is taken as a short drag off the cat.
    ASSERT_TRUE(controller->isCanClick);
    Tap(ScreenOf(spot));
    EXPECT_TRUE(raised.empty());
    Tap(ScreenOf(spot));
    EXPECT_NEAR(controller->ClickPoint.x, spot.x, 0.05f);
    EXPECT_NEAR(controller->ClickPoint.y, 0, 0.02f);
    EXPECT_NEAR(controller->ClickPoint.z, spot.z, 0.05f);
    EXPECT_EQ(raised, std::vector<int>{-2});
    EXPECT_EQ(animator->GetInteger("TouchType"), 0);
}

TEST_F(Pointer, WhileInMoveStateThePointerIsIgnored) {
    Ready();
    controller->IsMoveState = true;
    Tap(ScreenOfPart("Cat/Model/HeadPivot/Head"));
    Tap(ScreenOf(eng::Vector3{0.5f, 0, -0.8f}));
    EXPECT_EQ(animator->GetInteger("TouchType"), 0);
    EXPECT_TRUE(raised.empty());
}

}  // namespace
}  // namespace cat::test
