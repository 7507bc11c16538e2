#include "game/screenshot/ScreenShotControl.h"

#include <cstdio>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataFolder.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Share.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiActions.h"
#include "game/ads/MobileAdsManager.h"
#include "game/screenshot/ScreenShotPath.h"
#include "game/startup/MenuBanner.h"
#include "game/startup/ShareTexts.h"

namespace cat {

namespace {

// The picture size Capture uses when the camera gives no usable one.
constexpr int kFallbackWidth = 240;
constexpr int kFallbackHeight = 400;

std::string DateText() {
    const auto now = eng::Clock::Now();
    char text[32];
    // The fields are padded with zeros, month 3 as 03, so names that differ only in the time sort
    // in order of capture. The 19 characters and the terminator fit the buffer.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d-%02d-%02d-%02d", now.year, now.month, now.day, now.hour,
                  now.minute, now.second);
    return text;
}

}  // namespace

void ScreenShotControl::VisitFields(eng::FieldVisitor& f) {
    f("renderSizeMultiplier", renderSizeMultiplier);
    f("captureSizeMultiplier", captureSizeMultiplier);
    f("customName", customName);
    f("includeCamName", includeCamName);
    f("includeDate", includeDate);
    f("includeResolution", includeResolution);
    f("fileType", fileType);
    f("captureMethod", captureMethod);
    f("CurrentCamera", CurrentCamera);
    f("tempPath", tempPath);
    f("ScreenShotPanel", ScreenShotPanel);
    f("TextureBox", TextureBox);
    f("TextureShot", TextureShot);
    f("TopTittle", TopTittle);
    f("Buttons", Buttons);
    f("PreviewCard", PreviewCard);
    f("PreviewCardPadding", PreviewCardPadding);
    f("SavedToast", SavedToast);
    f("ToastSeconds", ToastSeconds);
    f("IsTakeShot", IsTakeShot);
    f("IsInit", IsInit);
}

void ScreenShotControl::RegisterActions() {
    eng::UiActions::Register<ScreenShotControl>("CaptureRenderTexture", &ScreenShotControl::CaptureRenderTexture);
    eng::UiActions::Register<ScreenShotControl>("SaveScreenShot", &ScreenShotControl::SaveScreenShot);
    eng::UiActions::Register<ScreenShotControl>("ShareTexture", &ScreenShotControl::ShareTexture);
    eng::UiActions::Register<ScreenShotControl>("CloseScreenShot", &ScreenShotControl::CloseScreenShot);
}

// The app identifier starts each photo's name; one that is no plain file name (a setting such as
// "../../x") would send the photo out of the data folder, so it is not used.
std::string ScreenShotControl::NameBase() {
    const std::string identifier = eng::Application::identifier();
    if (eng::DataFolder::IsPlainFileName(identifier)) return identifier;
    eng::Log::Warning("refused app identifier \"" + identifier + "\" as a photo name: not a plain file name");
    return "photo";
}

// Joins the chosen parts with underscores. With customName "cat", only the resolution included, a
// 540 by 960 camera and a multiplier of 2, the result is "cat_1080x1920.png". Without a camera,
// fixed placeholders stand in for its name and size.
std::string ScreenShotControl::FileName() const {
    const eng::Camera* camera = CurrentCamera ? CurrentCamera.get() : eng::Camera::main();
    std::string name = customName.empty() ? NameBase() : customName;
    if (includeCamName) name += "_" + (camera ? camera->gameObject().name() : std::string("CameraName"));
    if (includeDate) name += "_" + DateText();
    if (includeResolution) {
        name += "_";
        if (!camera) {
            name += "-x-";
        } else if (captureMethod == CaptureMethod::RenderTexture) {
            // Cut to whole pixels just as in Capture: 1.5 times 375 is 562.5 and is written as
            // 562.
            name += std::to_string(static_cast<int>(renderSizeMultiplier * camera->pixelWidth())) + "x" +
                    std::to_string(static_cast<int>(renderSizeMultiplier * camera->pixelHeight()));
        } else {
            name += std::to_string(camera->pixelWidth() * captureSizeMultiplier) + "x" +
                    std::to_string(camera->pixelHeight() * captureSizeMultiplier);
        }
    }
    return name + (fileType == FileType::JPG ? ".jpg" : ".png");
}

// The banner goes first, before the coroutine waits for the end of the frame.
void ScreenShotControl::CaptureRenderTexture() {
    if (MobileAdsManager::Instance) MobileAdsManager::Instance->HideBannerAds();
    StartCoroutine(Capture());
}

eng::Co ScreenShotControl::Capture() {
    co_await eng::Wait::EndOfFrame();
    // The main camera is kept in the field, so later captures use it as long as it is there.
    if (!CurrentCamera) CurrentCamera = eng::Camera::main();
    IsTakeShot = true;
    // Stays 0 after this coroutine ends, for as long as the preview waits for an answer.
    eng::Time::timeScale(0);

    std::string folder = ScreenShotPath::persistentDataPath().value_or(std::string());
    std::error_code ec;
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    const std::string path = folder + "/" + FileName();

    eng::Camera* camera = CurrentCamera.get();
    int w = camera ? static_cast<int>(renderSizeMultiplier * camera->pixelWidth()) : 0;
    int h = camera ? static_cast<int>(renderSizeMultiplier * camera->pixelHeight()) : 0;
    // No camera leaves both sizes 0 and ends here too. One bad side replaces both: 20000 by 1000
    // becomes 240 by 400.
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) {
        w = kFallbackWidth;
        h = kFallbackHeight;
    }
    auto target = eng::RenderTexture::GetTemporary(w, h, 24);
    auto picture = std::make_shared<eng::Texture2D>(w, h);
    if (camera) {
        camera->targetTexture = target;
        camera->Render();
        // Without this the camera would go on drawing into the temporary texture instead of the
        // screen.
        camera->targetTexture = nullptr;
    }
    co_await eng::Wait::NextFrame();

    // ReadPixels copies from the active render texture, so target must be active before it and may
    // be released only afterwards.
    eng::RenderTexture::active(target);
    picture->ReadPixels(eng::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), 0, 0);
    picture->Apply();
    eng::RenderTexture::active(nullptr);
    eng::RenderTexture::ReleaseTemporary(target);

    // The name was made before rendering, so a date in it is that of the capture and not of the
    // save.
    tempPath = path;
    tempBytes = fileType == FileType::JPG ? picture->EncodeToJPG(90) : picture->EncodeToPNG();
    tempTexture = picture;
    // The layout is made once, from the size of the first capture.
    if (!IsInit) {
        LayoutPanel(w, h);
        IsInit = true;
    }
    if (TextureShot) TextureShot->texture = picture;
    if (ScreenShotPanel) ScreenShotPanel->SetActive(true);
    IsTakeShot = false;
}

void ScreenShotControl::LayoutPanel(int width, int height) {
    float shotHeight = 0;
    for (eng::Graphic* graphic : {static_cast<eng::Graphic*>(TextureBox.get()), static_cast<eng::Graphic*>(TextureShot.get())}) {
        if (!graphic) continue;
        auto* rect = graphic->gameObject().GetComponent<eng::RectTransform>();
        if (!rect) continue;
        const float widthUnits = rect->sizeDelta().x;
        rect->sizeDelta({widthUnits, static_cast<float>(static_cast<int>(static_cast<float>(height) / width * widthUnits))});
        if (graphic == TextureShot.get()) shotHeight = rect->sizeDelta().y;
    }
    const float c = shotHeight * 0.5f - 10;
    auto moveTo = [](eng::GameObject* object, float y) {
        if (!object) return;
        auto position = object->transform().localPosition();
        position.y = y;
        object->transform().localPosition(position);
    };
    for (auto& button : Buttons) moveTo(button.get(), -c);
    moveTo(TopTittle.get(), c);
    if (PreviewCard) PreviewCard->sizeDelta({PreviewCard->sizeDelta().x, shotHeight + PreviewCardPadding});
}

void ScreenShotControl::ShowBanner() {
    if (MobileAdsManager::Instance) MobileAdsManager::Instance->ShowBannerAds(MenuBanner::Anchor());
}

void ScreenShotControl::SaveScreenShot() {
    eng::Time::timeScale(1);
    std::string error;
    if (tempBytes.empty() || !eng::AtomicFile::Write(tempPath, tempBytes, &error)) {
        eng::Log::Warning("cannot save the screenshot to " + tempPath + (error.empty() ? "" : ": " + error));
        return;  // the preview stays open
    }
    eng::Log::Info("screenshot saved to " + tempPath);
    if (ScreenShotPanel) ScreenShotPanel->SetActive(false);
    ShowBanner();
    if (SavedToast) StartCoroutine(ShowSavedToast());
}

eng::Co ScreenShotControl::ShowSavedToast() {
    SavedToast->SetActive(true);
    co_await eng::Wait::Realtime(ToastSeconds);
    if (SavedToast) SavedToast->SetActive(false);
}

void ScreenShotControl::ShareTexture() {
    eng::Time::timeScale(1);
    // Encoded anew from the texture, so what is shared is PNG even when fileType is JPG. Without a
    // texture the image is empty and the text is still handed over.
    std::vector<uint8_t> png = tempTexture ? tempTexture->EncodeToPNG() : std::vector<uint8_t>();
    eng::Share::ShareTextWithImage(eng::ShareRequest{ShareTexts::ChooserTitle(), ShareTexts::Subject(), ShareTexts::Body(), png});
}

void ScreenShotControl::CloseScreenShot() {
    eng::Time::timeScale(1);
    // A save after closing finds nothing to write. The texture and the path stay until the next
    // capture replaces them.
    tempBytes.clear();
    if (ScreenShotPanel) ScreenShotPanel->SetActive(false);
    ShowBanner();
}

}  // namespace cat
