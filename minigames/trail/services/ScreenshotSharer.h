#pragma once
// The picture of a game's end: when a session is over it captures the finished frame (at the
// end of that frame, so the last wrong step is in it), shows it on the game-over panel and
// hands it to the share sheet with the score when the player asks. The newest instance serves.
#include <memory>
#include <string>

#include "engine/core/Statics.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"
#include "engine/ui/RawImage.h"

namespace Brooktail {

class ScreenshotSharer : public eng::Behaviour {
    PAW_COMPONENT(ScreenshotSharer)

    static constexpr const char* kChooserTitle = "Share via...";
    static constexpr const char* kStoreLink = "market://details?id=";
    static inline eng::Ref<ScreenshotSharer> Instance;

    eng::Ref<eng::RawImage> picture;  // where the capture is shown; empty until one is taken
    float pictureAspect = 4.0f / 3.0f;  // width over height of the picture's frame: the capture's middle fills it
    std::string shareSubject = "Brooktail";
    std::string shareText = "My flock followed the trail for";

    void VisitFields(eng::FieldVisitor& f) override;

    void CaptureScreen();
    const std::shared_ptr<eng::Texture2D>& Screenshot() const { return screenshot; }
    // "<shareText> <score> turns! <store link>"
    std::string ShareMessage() const;
    void Share();
    // The middle part of a capture of `width` x `height` with the frame's aspect.
    static eng::Rect CentreCrop(int width, int height, float aspect);

    static void ResetStatics() { Instance = nullptr; }
    static inline eng::StaticsRegistration s_statics{&ScreenshotSharer::ResetStatics};

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    eng::Co CRCapture();
    std::shared_ptr<eng::Texture2D> screenshot;
};

}  // namespace Brooktail
