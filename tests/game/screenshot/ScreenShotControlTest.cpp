// The camera button's capture, its preview panel and file names, and the choice of folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Clock.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/screenshot/ScreenShotControl.h"
#include "game/screenshot/ScreenShotPath.h"
#include "tests/support/GameHarness.h"

namespace cat {
namespace {

namespace fs = std::filesystem;

class ScreenShotControlTest : public ::testing::Test {
protected:
    ScreenShotControlTest() {
        eng::DateTime date;
        date.year = 2026;
        date.month = 3;
        date.day = 10;
        date.hour = 9;
        date.minute = 5;
        date.second = 7;
        eng::Clock::Set(date);
        auto* cameraObject = eng::GameObject::Create("Main Camera");
        cameraObject->tag("MainCamera");
        camera = cameraObject->AddComponent<eng::Camera>();
        panel = eng::GameObject::Create("ScreenShotPanel");
        panel->SetActive(false);
        auto* shotObject = eng::GameObject::Create("Shot");
        shotRect = shotObject->AddComponent<eng::RectTransform>();
        shotRect->sizeDelta({300, 100});
        button = eng::GameObject::Create("SaveButton");
        button->transform().localPosition({40, 0, 0});
        control = eng::GameObject::Create("ScreenShot")->AddComponent<ScreenShotControl>();
        control->ScreenShotPanel = panel;
        control->TextureShot = shotObject->AddComponent<eng::RawImage>();
        control->Buttons = {button};
    }
    void Capture() {
        control->CaptureRenderTexture();
        ASSERT_TRUE(h.RunUntil([&] { return panel->activeSelf(); }, 1));
    }

    eng::test::GameHarness h;
    eng::Camera* camera = nullptr;
    eng::GameObject* panel = nullptr;
    eng::GameObject* button = nullptr;
    eng::RectTransform* shotRect = nullptr;
    ScreenShotControl* control = nullptr;
};

// Each case sets every option that shapes the name, so no case depends on what the one before it
// left in the control.
TEST_F(ScreenShotControlTest, FileNamesFollowTheirRules) {
    const int w = camera->pixelWidth(), ht = camera->pixelHeight();
    const std::string size = std::to_string(w) + "x" + std::to_string(ht);
    const std::string doubled = std::to_string(w * 2) + "x" + std::to_string(ht * 2);
    struct Case {
        const char* custom;
        bool cam, date, resolution;
        ScreenShotControl::FileType type;
        ScreenShotControl::CaptureMethod method;
        std::string expected;
    };
    using FT = ScreenShotControl::FileType;
    using CM = ScreenShotControl::CaptureMethod;
    // The parts are joined with underscores in a fixed order: custom name, camera, date,
    // resolution. With an empty custom name the application id stands in. The multiplier of 2
    // counts for CaptureScreenshot alone: a camera of 800x600 is named 1600x1200 there, but
    // 800x600 with RenderTexture.
    const Case cases[] = {
        {"", false, false, false, FT::PNG, CM::CaptureScreenshot, "com.pawvella.cat.png"},
        {"", false, false, false, FT::JPG, CM::CaptureScreenshot, "com.pawvella.cat.jpg"},
        {"Kitty", true, true, true, FT::PNG, CM::RenderTexture, "Kitty_Main Camera_2026-03-10-09-05-07_" + size + ".png"},
        {"Kitty", false, false, true, FT::PNG, CM::CaptureScreenshot, "Kitty_" + doubled + ".png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        control->customName = c.custom;
        control->includeCamName = c.cam;
        control->includeDate = c.date;
        control->includeResolution = c.resolution;
        control->fileType = c.type;
        control->captureMethod = c.method;
        control->captureSizeMultiplier = 2;
        EXPECT_EQ(control->FileName(), c.expected);
    }
}

TEST_F(ScreenShotControlTest, AnIdentifierThatIsNoPlainFileNameNeverNamesAPhoto) {
    h.platform().identifier = "../../outside";
    EXPECT_EQ(control->FileName().rfind("photo_Main Camera_", 0), 0u) << control->FileName();
    EXPECT_TRUE(eng::Log::ContainsFragment("refused app identifier \"../../outside\" as a photo name"));
}

TEST_F(ScreenShotControlTest, ACapturePausesShowsThePreviewAndSavesInTheDataFolder) {
    control->customName = "Shot";
    control->includeDate = false;
    control->CaptureRenderTexture();
    // After a single frame the capture is still under way: time is stopped and IsTakeShot is set,
    // and the panel is waited for separately. IsTakeShot has to be false again by the time the
    // preview is up.
    h.Step();
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    EXPECT_TRUE(control->IsTakeShot);
    ASSERT_TRUE(h.RunUntil([&] { return panel->activeSelf(); }, 1));
    EXPECT_FALSE(control->IsTakeShot);
    // A null texture ends the test here, since the next lines read through the pointer. The
    // preview must show this very texture, not a copy.
    ASSERT_NE(control->tempTexture, nullptr);
    EXPECT_EQ(control->tempTexture->width(), camera->pixelWidth());
    EXPECT_EQ(control->TextureShot->texture, control->tempTexture);
    EXPECT_EQ(fs::path(control->tempPath).parent_path(), h.dataFolder());
    EXPECT_FALSE(fs::exists(control->tempPath)) << "nothing is written before Save";

    control->SaveScreenShot();
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_FALSE(panel->activeSelf());
    std::ifstream saved(control->tempPath, std::ios::binary);
    // A PNG file begins with one non-letter byte followed by the letters PNG, hence the comparison
    // from index 1. The zeroed buffer makes a missing or too short file fail the comparison
    // instead of reading leftovers.
    char magic[4] = {};
    saved.read(magic, 4);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

TEST_F(ScreenShotControlTest, AJpgNameHoldsJpegBytes) {
    control->fileType = ScreenShotControl::FileType::JPG;
    Capture();
    // The size is asserted before the bytes are indexed. FF D8 is the start marker of a JPEG
    // stream, so this shows that the encoding follows fileType and not just the extension.
    ASSERT_GT(control->tempBytes.size(), 2u);
    EXPECT_EQ(control->tempBytes[0], 0xFF);
    EXPECT_EQ(control->tempBytes[1], 0xD8);
    EXPECT_EQ(fs::path(control->tempPath).extension(), ".jpg");
}

TEST_F(ScreenShotControlTest, ThePanelIsLaidOutOnceForTheFirstCapture) {
    Capture();
    const float firstHeight = shotRect->sizeDelta().y;
    EXPECT_EQ(firstHeight, static_cast<int>(static_cast<float>(camera->pixelHeight()) / camera->pixelWidth() * 300));
    EXPECT_FLOAT_EQ(button->transform().localPosition().y, -(firstHeight * 0.5f - 10));
    EXPECT_FLOAT_EQ(button->transform().localPosition().x, 40);
    control->CloseScreenShot();
    control->renderSizeMultiplier = 0.5f;
    Capture();
    EXPECT_EQ(shotRect->sizeDelta().y, firstHeight);
}

TEST_F(ScreenShotControlTest, ShareAndCloseRestoreTheTimeScale) {
    Capture();
    control->ShareTexture();
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_TRUE(panel->activeSelf()) << "sharing leaves the preview open";
    // The count is asserted before element 0 is used, and it also shows that one call makes one
    // share.
    ASSERT_EQ(h.platform().shares.size(), 1u);
    const auto& share = h.platform().shares[0];
    EXPECT_EQ(share.subject, "Pawvella");
    EXPECT_EQ(share.text, "I find a cool Talking Game, the link is market://details?id=com.pawvella.cat . Wish play with you.Come join me! ");
    EXPECT_EQ(share.chooserTitle, "Share via...");
    EXPECT_FALSE(share.png.empty());

    // Sharing has already put the scale back to 1, so time is stopped again by hand; otherwise the
    // check after closing would hold whatever CloseScreenShot did.
    eng::Time::timeScale(0);
    control->CloseScreenShot();
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(control->tempBytes.empty());
}

TEST_F(ScreenShotControlTest, AFailedSaveKeepsThePreviewOpen) {
    Capture();
    // A capture fills in tempPath, so the bad path has to be set after it. Its parent folder does
    // not exist, which makes the write fail.
    control->tempPath = (h.dataFolder() / "no_such_folder" / "x.png").string();
    control->SaveScreenShot();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(eng::Log::ContainsFragment("cannot save the screenshot"));
}

TEST(ScreenShotPathTest, OnTheDesktopTheDataFolderIsTheOnlyCandidate) {
    eng::test::GameHarness h;
    EXPECT_EQ(ScreenShotPath::persistentDataPaths(), (std::vector<std::string>{h.dataFolder().string()}));
    EXPECT_EQ(ScreenShotPath::persistentDataPath(), h.dataFolder().string());
}

TEST(ScreenShotPathTest, AFolderIsUsableOnlyWhenItsParentExistsAndItTakesAFile) {
    eng::test::GameHarness h;
    // TryFolder takes the path as separate parts and returns it as an absolute path, so the root
    // is handed over without its leading slash.
    const fs::path root = h.dataFolder();
    EXPECT_EQ(ScreenShotPath::TryFolder({root.relative_path().string(), "made"}), (root / "made").string());
    EXPECT_TRUE(fs::is_directory(root / "made"));
    EXPECT_TRUE(fs::is_empty(root / "made")) << "the probe file is removed";
    // Only the last part may be created. Here the parent "missing" is absent, so the answer is an
    // empty string and nothing is made on the way.
    EXPECT_EQ(ScreenShotPath::TryFolder({root.relative_path().string(), "missing", "child"}), "");
    EXPECT_FALSE(fs::exists(root / "missing"));
    fs::create_directory(root / "locked");
    fs::permissions(root / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    // The superuser can write to a folder whatever its permission bits say, so the refusal can be
    // checked only under an ordinary account.
    if (::geteuid() != 0) {
        EXPECT_EQ(ScreenShotPath::TryFolder({root.relative_path().string(), "locked"}), "");
        EXPECT_TRUE(eng::Log::ContainsFragment("persistent data path not writable: "));
    }
    // Stands outside the condition so that the folder gets its write permission back whichever
    // account runs the test.
    fs::permissions(root / "locked", fs::perms::owner_all);
}

}  // namespace
}  // namespace cat
