// The main scene's photo button and more-apps page in the real window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/io/BuildSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/ui/RectTransform.h"
#include "game/promo/MoreAppsListView.h"
#include "game/screenshot/ScreenShotControl.h"
#include "tests/scenes/SceneWindowFixture.h"
#include "tests/support/LoopbackServer.h"

namespace eng {
namespace {

class PromoWindowTest : public test::SceneWindowFixture {
protected:
    void SetUp() override {
        SceneWindowFixture::SetUp();
        // The overrides are in place before either test loads its scene.
        std::string error;
        // Nothing is downloaded: the page keeps its built-in apps.
        for (const char* name : {"promo.moreAppsUrl", "promo.crossPromoUrl"})
            BuildSettings::Override(name, test::LoopbackServer::RefusingUrl("/x.json"), error);
    }
    // Returns the first object of the active scene with exactly this full path, or null. The
    // object's own active state is not looked at, so the tests check activeInHierarchy themselves.
    GameObject* Active(const std::string& path) {
        for (const auto& object : SceneManager::GetActiveScene().objects())
            if (object->transform().Path() == path) return object.get();
        return nullptr;
    }
    // Takes three frames: ClickOn uses one for the press and one for the release, and one more
    // follows. A missing target fails the test, but ASSERT_NE returns only from this helper, so
    // the caller's next lines still run.
    void Click(const std::string& path) {
        GameObject* target = Active(path);
        ASSERT_NE(target, nullptr) << path;
        ClickOn(*target);
        Frame();
    }
    // For looking at a frame by hand: PAWVELLA_SHOT_DIR=/tmp writes it there.
    void Keep(const std::string& name) {
        // Without the variable nothing is written, and a failed save does not fail the test.
        if (const char* folder = std::getenv("PAWVELLA_SHOT_DIR")) {
            std::string error;
            backend->SaveScreenshot(std::string(folder) + "/" + name, error);
        }
    }
};

TEST_F(PromoWindowTest, ThePhotoButtonPreviewsAndSavesAPngInTheDataFolder) {
    h.LoadScene("MainScene");
    Frame(60);  // past the opening fade
    Click("PromoCanvas/SafeArea/RightColumn/CameraButton");
    Frame(3);
    GameObject* panel = Active("PromoCanvas/ScreenShot/ScreenShotPanel");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->activeInHierarchy());
    Keep("promo_preview.png");
    auto* control = FindObjectOfType<cat::ScreenShotControl>();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->tempTexture->width(), width);
    // The title sits above the picture, not over it.
    Vector3 shot[4], title[4];
    control->TextureShot->GetComponent<RectTransform>()->GetWorldCorners(shot);
    Active("PromoCanvas/ScreenShot/ScreenShotPanel/Frame/Card/TopTittle/Title")->GetComponent<RectTransform>()->GetWorldCorners(title);
    EXPECT_GE(title[0].y, shot[1].y);
    Click("PromoCanvas/ScreenShot/ScreenShotPanel/Frame/Card/Buttons/Save");
    EXPECT_FALSE(panel->activeInHierarchy());
    // A toast says so, and goes by itself.
    ASSERT_TRUE(control->SavedToast);
    EXPECT_TRUE(control->SavedToast->activeInHierarchy());
    Frame(static_cast<int>(control->ToastSeconds * 60) + 30);
    EXPECT_FALSE(control->SavedToast->activeInHierarchy());
    const std::filesystem::path saved = control->tempPath;
    EXPECT_EQ(saved.parent_path(), h.dataFolder());
    std::ifstream file(saved, std::ios::binary);
    char magic[4] = {};
    file.read(magic, 4);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

TEST_F(PromoWindowTest, MoreAppsOpensItsScrollingPageOfApps) {
    h.LoadScene("MainScene");
    Frame(60);  // past the opening fade
    Click("PromoCanvas/SafeArea/RightColumn/MoreAppsButton");
    Frame(2);
    GameObject* panel = Active("PromoCanvas/MoreApps/MoreAppsPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeInHierarchy());
    auto* list = FindObjectOfType<cat::MoreAppsListView>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Count(), 3);
    Keep("promo_more.png");
    Click("PromoCanvas/MoreApps/MoreAppsPanel/Frame/Card/Close");
    EXPECT_FALSE(panel->activeInHierarchy());
}

}  // namespace
}  // namespace eng
