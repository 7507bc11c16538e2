// The cat's small life in idle: blinks every few seconds, a mouth that follows its voice, and
// offsets that never build up on parts no clip poses.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/SkinnedMeshRenderer.h"
#include "game/character/CatIdleLife.h"
#include "tests/game/character/CatFixture.h"

namespace cat::test {
namespace {

class CatIdle : public CatFixture {
protected:
    void SetUp() override {
        CatFixture::SetUp();
        life = eng::FindObjectOfType<CatIdleLife>();
        ASSERT_NE(life, nullptr) << "the cat's model carries its idle life";
        eng::Transform* head = life->transform().Find("HeadPivot/Head");
        ASSERT_NE(head, nullptr);
        face = head->gameObject().GetComponent<eng::SkinnedMeshRenderer>();
        ASSERT_NE(face, nullptr);
        ASSERT_GE(face->blendShapeCount(), 4) << "Happy, Sleep, then the mouth and the blink";
    }
    CatIdleLife* life = nullptr;
    eng::SkinnedMeshRenderer* face = nullptr;
};

TEST_F(CatIdle, ItBlinksEveryFewSecondsAndTheLidsOpenAgain) {
    SettleIdle();
    const int before = life->blinkCount();
    float shut = 0;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        Frames(1);
        shut = std::max(shut, face->GetBlendShapeWeight(CatIdleLife::kBlinkShape));
        EXPECT_LE(life->secondsToNextBlink(), life->maxBlinkGap + 0.01f);
    }
    const int blinks = life->blinkCount() - before;
    EXPECT_GE(blinks, 2) << "12 s hold at least two gaps of at most 5.5 s";
    EXPECT_LE(blinks, 5) << "gaps are at least 2.5 s";
    EXPECT_GT(shut, 50.0f) << "a blink closes the lids";
    ASSERT_TRUE(room.RunUntil([&] { return life->lidClosure() == 0; }, 1.0f));
    EXPECT_EQ(face->GetBlendShapeWeight(CatIdleLife::kBlinkShape), 0.0f);
}

TEST_F(CatIdle, TheMouthOpensWhileItTalksAndClosesAfter) {
    SettleIdle();
    EXPECT_LT(life->mouthOpening(), 0.05f);
    animator->SetBool("Speak", true);
    float widest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        widest = std::max(widest, face->GetBlendShapeWeight(CatIdleLife::kMouthShape));
    }
    EXPECT_GT(widest, 60.0f);
    animator->SetBool("Speak", false);
    audio->Stop();
    Frames(30);
    EXPECT_LT(face->GetBlendShapeWeight(CatIdleLife::kMouthShape), 5.0f);
}

TEST_F(CatIdle, PartsNoClipPosesStayWithinOneTwitchOfTheirRest) {
    SettleIdle();
    eng::Transform* ear = life->transform().Find("HeadPivot/LeftEar");
    eng::Transform* chin = life->transform().Find("HeadPivot/Chin");
    ASSERT_NE(ear, nullptr);
    ASSERT_NE(chin, nullptr);
    const eng::Quaternion earRest = eng::Quaternion::Euler(0, 0, 16);  // as the model is built
    const eng::Vector3 chinRest(0, -0.11f, 0.13f);
    float widest = 0;
    for (int frame = 0; frame < 60 * 20; ++frame) {  // several twitches and breaths
        Frames(1);
        widest = std::max(widest, eng::Quaternion::Angle(earRest, ear->localRotation()));
        ASSERT_LT(eng::Vector3::Distance(chin->localPosition(), chinRest), 0.01f) << "frame " << frame;
    }
    EXPECT_GT(widest, 5.0f) << "the ear twitched";
    EXPECT_LT(widest, life->twitchAngle * 1.2f) << "and came back each time";
}

TEST_F(CatIdle, ASleepingCatDoesNotBlink) {
    SettleIdle();
    face->SetBlendShapeWeight(CatIdleLife::kSleepShape, 100);
    for (int frame = 0; frame < 60 * 7; ++frame) {
        Frames(1);
        face->SetBlendShapeWeight(CatIdleLife::kSleepShape, 100);  // the idle clip would open it again
        ASSERT_EQ(life->lidClosure(), 0.0f);
    }
}

}  // namespace
}  // namespace cat::test
