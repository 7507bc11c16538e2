#include "minigames/trail/services/ScreenshotSharer.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Share.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/InstanceSlot.h"
#include "minigames/trail/services/ScoreManager.h"

namespace Brooktail {

void ScreenshotSharer::VisitFields(eng::FieldVisitor& f) {
    f("picture", picture);
    f("pictureAspect", pictureAspect);
    f("shareSubject", shareSubject);
    f("shareText", shareText);
}

void ScreenshotSharer::Awake() { Instance = this; }

void ScreenshotSharer::OnDestroy() { eng::InstanceSlot::Release(Instance, this); }

void ScreenshotSharer::CaptureScreen() { StartCoroutine(CRCapture()); }

eng::Co ScreenshotSharer::CRCapture() {
    co_await eng::Wait::EndOfFrame();
    screenshot = eng::ScreenCapture::CaptureScreenshotAsTexture();
    if (!screenshot) {
        eng::Log::Info("Brooktail: no frame to capture at the end of the game");
        co_return;
    }
    eng::Log::Info("Brooktail: captured the end of the game (" + std::to_string(screenshot->width()) + "x" +
                   std::to_string(screenshot->height()) + ")");
    if (!picture) co_return;
    picture->texture = screenshot;
    picture->uvRect = CentreCrop(screenshot->width(), screenshot->height(), pictureAspect);
}

eng::Rect ScreenshotSharer::CentreCrop(int width, int height, float aspect) {
    if (width <= 0 || height <= 0 || !(aspect > 0)) return {0, 0, 1, 1};
    float captured = static_cast<float>(width) / static_cast<float>(height);
    if (captured > aspect) {
        float part = aspect / captured;
        return {(1 - part) / 2, 0, part, 1};
    }
    float part = captured / aspect;
    return {0, (1 - part) / 2, 1, part};
}

std::string ScreenshotSharer::ShareMessage() const {
    int score = ScoreManager::Instance ? ScoreManager::Instance->Score : 0;
    return shareText + " " + std::to_string(score) + (score == 1 ? " turn! " : " turns! ") + kStoreLink +
           eng::Application::identifier();
}

void ScreenshotSharer::Share() {
    eng::ShareRequest request;
    request.chooserTitle = kChooserTitle;
    request.subject = shareSubject;
    request.text = ShareMessage();
    if (screenshot) request.png = screenshot->EncodeToPNG();
    eng::Share::ShareTextWithImage(request);
}

}  // namespace Brooktail
