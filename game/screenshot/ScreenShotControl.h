#pragma once
// The main scene's camera button: photographs the scene through a camera, pauses the game and
// shows the picture in a preview panel whose buttons save it (in the screenshot folder of
// ScreenShotPath), share it, or close the preview. A ".jpg" name holds JPEG bytes, a ".png" PNG.
//   CaptureRenderTexture → end of frame → render into a target → next frame → read back → panel
//   SaveScreenShot / ShareTexture / CloseScreenShot (the back key closes like Close)
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Co.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace cat {

class ScreenShotControl : public eng::Behaviour {
    PAW_COMPONENT(ScreenShotControl)
    enum class FileType : int32_t { PNG = 0, JPG = 1 };
    enum class CaptureMethod : int32_t { CaptureScreenshot = 0, RenderTexture = 1, Cutout = 2 };

    float renderSizeMultiplier = 1;
    int32_t captureSizeMultiplier = 1;
    std::string customName;
    bool includeCamName = true;
    bool includeDate = true;
    bool includeResolution = true;
    FileType fileType = FileType::PNG;
    CaptureMethod captureMethod = CaptureMethod::CaptureScreenshot;
    eng::Ref<eng::Camera> CurrentCamera;
    std::vector<uint8_t> tempBytes;
    std::string tempPath;
    std::shared_ptr<eng::Texture2D> tempTexture;
    eng::Ref<eng::GameObject> ScreenShotPanel;
    eng::Ref<eng::Image> TextureBox;
    eng::Ref<eng::RawImage> TextureShot;
    eng::Ref<eng::GameObject> TopTittle;
    std::vector<eng::Ref<eng::GameObject>> Buttons;
    eng::Ref<eng::RectTransform> PreviewCard;  // grows or shrinks around the picture: its height
    float PreviewCardPadding = 180;            // is the picture's plus this (title and buttons)
    eng::Ref<eng::GameObject> SavedToast;  // shown for ToastSeconds once a photo is saved
    float ToastSeconds = 1.6f;
    bool IsTakeShot = false;
    bool IsInit = false;

    void VisitFields(eng::FieldVisitor& f) override;

    void CaptureRenderTexture();
    void SaveScreenShot();
    void ShareTexture();
    void CloseScreenShot();

    // The file name of a capture now: base, camera, date, resolution, extension.
    std::string FileName() const;
    // The name base when customName is empty: the app identifier on the desktop.
    static std::string NameBase();
    static void RegisterActions();

private:
    eng::Co Capture();
    void LayoutPanel(int width, int height);
    eng::Co ShowSavedToast();
    void ShowBanner();
};

}  // namespace cat
