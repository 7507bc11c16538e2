#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/startup/FadeIn.h"
#include "game/startup/LoadingSceneManager.h"
#include "tests/scenes/SceneWindowFixture.h"

namespace eng {
namespace {

using test::Rgb;

// The game's own scenes in the real window.
class SceneWindowTest : public test::SceneWindowFixture {};

TEST_F(SceneWindowTest, LoadingBarsFilledWidthFollowsItsFillAmount) {
    h.LoadScene("LoadingScene");
    GameObject* fader = GameObject::Find("Fader");
    ASSERT_NE(fader, nullptr);
    fader->SetActive(false);  // the bar alone, without the opening reveal
    auto* loader = FindObjectOfType<cat::LoadingSceneManager>();
    ASSERT_NE(loader, nullptr);
    Image* bar = loader->LoadingProgressBar.get();
    ASSERT_NE(bar, nullptr);
    const Rgb barColour = Bytes(bar->color);
    int checked = 0;
    for (int frame = 0; frame < 40 && SceneManager::GetActiveScene().name() == "LoadingScene"; ++frame) {
        Frame();
        // Frame may have switched scenes, and bar belongs to the loading scene, so it must not be
        // touched after that.
        if (SceneManager::GetActiveScene().name() != "LoadingScene") break;
        float fill = bar->fillAmount();
        Vector3 centre = bar->transform().position();
        int row = static_cast<int>(centre.y), filled = 0;
        // Counts matching pixels along the row through the bar's centre, over the whole window
        // width.
        for (int x = 0; x < width; ++x)
            if (Near(At(x, row), barColour, 10)) ++filled;
        // The full bar is 352 pixels in a window 480 wide and grows with the window: at 960 wide,
        // a fill of 0.5 gives 0.5 * 352 * 960 / 480 = 352 pixels.
        float expected = fill * 352.0f * static_cast<float>(width) / 480.0f;
        EXPECT_NEAR(filled, expected, 2.0) << "frame " << frame << ", fill " << fill;
        ++checked;
    }
    // The loop can end early, so this keeps the test from passing with few or no comparisons made.
    EXPECT_GT(checked, 10);
}

TEST_F(SceneWindowTest, OpeningRevealEndsOnTheClearScene) {
    h.LoadScene("LoadingScene");
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    const Rgb background = Bytes(camera->backgroundColor);
    Frame();
    EXPECT_FALSE(Near(At(width / 2, height * 3 / 4), background, 6)) << "covered at first";
    auto* fader = cat::FadeIn::Instance.get();
    ASSERT_NE(fader, nullptr);
    // Bounded, so a reveal that does not finish shows up as a failure below and not as a hang.
    for (int frame = 0; frame < 120 && !fader->Done; ++frame) Frame();
    // Draws one more picture with Done already set.
    Frame();
    EXPECT_TRUE(fader->Done);
    EXPECT_TRUE(Near(At(width / 2, height * 3 / 4), background, 3)) << "nothing left over the scene";
}

TEST_F(SceneWindowTest, MainSceneShowsTheCatInTheRoom) {
    h.LoadScene("MainScene");
    for (int frame = 0; frame < 150; ++frame) Frame();  // past the reveal and the cat's entry
    GameObject* head = GameObject::Find("Cat/Model/HeadPivot/Head");
    ASSERT_NE(head, nullptr);
    // The forehead, between the ears and above the eyes (the head's object is at the head's pivot).
    Vector3 p = Camera::main()->WorldToScreenPoint(head->transform().TransformPoint(Vector3{0, 0.14f, 0.085f}));
    ASSERT_GT(p.z, 0);
    ASSERT_GT(p.x, 0);
    ASSERT_LT(p.x, width);
    Rgb withCat = At(static_cast<int>(p.x), static_cast<int>(p.y));
    EXPECT_GT(withCat.r, withCat.b + 60) << "the orange head is at its projected place";

    GameObject::Find("Cat/Model")->SetActive(false);  // the whole cat
    Frame();
    Rgb without = At(static_cast<int>(p.x), static_cast<int>(p.y));
    EXPECT_FALSE(Near(withCat, without, 20)) << "the room behind differs from the cat";
}

// The window skins the cat on the GPU; its raised paw shows where the CPU's skinning of the
// same pose puts it, far from where the paw rests.
TEST_F(SceneWindowTest, TheCatsRaisedPawIsDrawnWhereItsBoneHoldsIt) {
    h.LoadScene("MainScene");
    for (int frame = 0; frame < 150; ++frame) Frame();
    GameObject* head = GameObject::Find("Cat/Model/HeadPivot/Head");
    GameObject* leg = GameObject::Find("Cat/Model/LeftFrontLeg");
    ASSERT_TRUE(head && leg);
    auto* skin = head->GetComponent<SkinnedMeshRenderer>();
    ASSERT_NE(skin, nullptr);
    GameObject::Find("Cat")->GetComponent<Animator>()->enabled(false);  // the pose below holds
    leg->transform().localRotation(Quaternion::Euler(-90, 0, 0));  // the paw held out forward
    Frame();
    // The middle of the paw as the CPU skins it: the leg bone's vertices low on the leg.
    const std::shared_ptr<Mesh> mesh = skin->sharedMesh();
    int bone = -1;
    for (size_t b = 0; b < mesh->bones.size(); ++b)
        if (mesh->bones[b].path == "Model/LeftFrontLeg") bone = static_cast<int>(b);
    ASSERT_GE(bone, 0);
    Vector3 sum;
    int count = 0;
    const auto& posed = skin->bakedMesh()->vertices;
    for (size_t v = 0; v < mesh->vertices.size(); ++v) {
        const BoneWeight& w = mesh->boneWeights[v];
        if (w.boneIndex[0] != bone || w.weight[0] < 0.9f) continue;
        if (mesh->bones[static_cast<size_t>(bone)].bindPose.MultiplyPoint3x4(mesh->vertices[v]).y > -0.28f) continue;
        sum += posed[v];
        ++count;
    }
    ASSERT_GT(count, 0);
    const Vector3 paw = head->transform().TransformPoint(sum * (1.0f / static_cast<float>(count)));
    const Vector3 p = Camera::main()->WorldToScreenPoint(paw);
    ASSERT_GT(p.z, 0);
    const Rgb drawn = At(static_cast<int>(p.x), static_cast<int>(p.y));
    EXPECT_GT(drawn.r, 200) << "the cream paw: " << int(drawn.r) << ", " << int(drawn.g) << ", " << int(drawn.b);
    EXPECT_GT(drawn.g, 170) << "the cream paw, not the orange fur";
    GameObject::Find("Cat/Model")->SetActive(false);
    Frame();
    EXPECT_FALSE(Near(drawn, At(static_cast<int>(p.x), static_cast<int>(p.y)), 20)) << "the room behind differs from the paw";
}

TEST_F(SceneWindowTest, ClickingTheVoiceButtonOpensTheVoicePanel) {
    h.LoadScene("MainScene");
    for (int frame = 0; frame < 5; ++frame) Frame();
    GameObject* button = GameObject::Find("MenuCanvas/MainPanel/SafeArea/RightColumn/VoiceButton");
    GameObject* panel = GameObject::Find("VoiceCanvas/VoiceMenu/MixerPanel");
    ASSERT_NE(button, nullptr);
    ASSERT_FALSE(panel && panel->activeInHierarchy());
    ClickOn(*button);
    Frame();
    GameObject* shown = nullptr;
    for (const auto& object : SceneManager::GetActiveScene().objects())
        if (object->transform().Path() == "VoiceCanvas/VoiceMenu/MixerPanel") shown = object.get();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->activeInHierarchy());
}

}  // namespace
}  // namespace eng
