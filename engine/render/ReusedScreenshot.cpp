#include "engine/render/ReusedScreenshot.h"

#include "engine/platform/Screen.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderService.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/App.h"

namespace eng {

std::shared_ptr<Texture2D> ReusedScreenshot::Capture() {
    if (!m_picture || m_picture.use_count() > 1) {
        m_picture = std::make_shared<Texture2D>(1, 1);
        m_capturedPlain = false;
    }
    Color32 plain;
    const bool isPlain = App::Current().Service<RenderService>().backend().PlainScreen(plain);
    if (isPlain && StillShows(*m_picture, plain)) return m_picture;
    if (!ScreenCapture::CaptureScreenshotInto(*m_picture)) {
        m_capturedPlain = false;
        return nullptr;
    }
    m_capturedVersion = m_picture->version();
    m_capturedPlain = isPlain;
    m_plainColour = plain;
    return m_picture;
}

// Unchanged since it was painted with this colour (a change bumps the version), and the screen
// still has its size.
bool ReusedScreenshot::StillShows(const Texture2D& picture, Color32 plain) const {
    return m_capturedPlain && m_plainColour == plain && picture.version() == m_capturedVersion &&
           picture.width() == Screen::width() && picture.height() == Screen::height();
}

}  // namespace eng
