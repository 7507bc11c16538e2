#include "game/startup/FadeIn.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/GuiRecorder.h"
#include "tests/game/startup/StartupFixture.h"

namespace cat {
namespace {

class FadeInTest : public test::StartupFixture {
protected:
    // The alpha drawn in the last frame; -1 when nothing was drawn.
    float DrawnAlpha() {
        for (auto& c : h.app().Service<eng::GuiRecorder>().commands)
            if (c.kind == eng::GuiCommand::Kind::Texture) return c.color.a;
        return -1;
    }
    FadeIn* MakeFader(float duration) {
        auto* fader = eng::GameObject::Create("Fader")->AddComponent<FadeIn>();
        fader->Duration = duration;
        return fader;
    }
};

TEST_F(FadeInTest, OpeningRevealGoesFromCoveredToClearInItsDuration) {
    FadeIn* fader = MakeFader(1.0f);
    h.Step();
    // One frame has already passed. At 60 frames a second it moves a one-second fade by about
    // 0.017, which the tolerance of 0.02 allows for.
    EXPECT_NEAR(DrawnAlpha(), 1.0f, 0.02f);
    EXPECT_FLOAT_EQ(fader->BaseColor.r, 0) << "no image: a black cover";
    h.RunFor(0.5f);
    EXPECT_NEAR(DrawnAlpha(), 0.5f, 0.02f);
    h.RunFor(0.55f);
    EXPECT_TRUE(fader->Done);
    h.Step();
    EXPECT_EQ(DrawnAlpha(), -1) << "a finished reveal draws nothing";
}

TEST_F(FadeInTest, CoverAppearsInFadeInTimeWhateverDurationWasAskedAndHolds) {
    FadeIn* fader = MakeFader(0.1f);
    // The opening reveal has to finish first, so that the cover starts from a clear screen.
    // Halfway through 0.5 s the alpha is 0.5; a cover lasting 0.25 s would already be at 1.
    h.RunFor(0.2f);
    ASSERT_TRUE(fader->Done);
    fader->StartFadeIn(0.25f);
    h.RunFor(0.25f);
    EXPECT_NEAR(DrawnAlpha(), 0.5f, 0.04f) << "FadeInTime is 0.5 s, not 0.25 s";
    h.RunFor(1.0f);
    EXPECT_FLOAT_EQ(DrawnAlpha(), 1.0f) << "held covered";
    fader->StartFadeOut(0.25f);
    h.RunFor(0.3f);
    EXPECT_TRUE(fader->Done);
}

TEST_F(FadeInTest, NewestFaderReplacesTheOlderAndAutoDestroyRemovesAFinishedOne) {
    FadeIn* first = MakeFader(0.2f);
    // The reference turns false once its object is destroyed, whereas the raw pointer must not be
    // used after that.
    eng::Ref<FadeIn> firstRef(first);
    FadeIn* second = MakeFader(0.2f);
    EXPECT_EQ(FadeIn::Instance.get(), second);
    // Set on the second fader alone: the first one goes because it was replaced.
    second->AutoDestroy = true;
    h.RunFor(0.3f);
    EXPECT_FALSE(firstRef);
    EXPECT_FALSE(FadeIn::Instance) << "the finished fader removed itself";
}

TEST_F(FadeInTest, ImageCoverShowsUntintedAndAZeroLengthRevealEndsAtOnce) {
    FadeIn* fader = MakeFader(0.0f);
    fader->BackGround = std::make_shared<eng::Texture2D>(2, 2);
    h.Step();
    // A white base colour leaves the image's own colours unchanged when the two are multiplied.
    EXPECT_FLOAT_EQ(fader->BaseColor.r, 1);
    EXPECT_TRUE(fader->Done);
}

}  // namespace
}  // namespace cat
