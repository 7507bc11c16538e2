#pragma once
// A screenshot taken again and again into one full-screen picture, such as a game's capture at
// every death: the picture is allocated once for the screen's size and reused as long as no one
// else holds it (a holder keeps the picture it got; the next capture goes into a new one).
// Where the screen is one plain colour (headless) there is nothing to read back, and a picture
// that already shows that colour is handed out again untouched.
#include <cstdint>
#include <memory>

#include "engine/math/Color32.h"
#include "engine/render/Texture2D.h"

namespace eng {

class ReusedScreenshot {
public:
    // The finished frame as an opaque picture; nullptr when there is no frame to read.
    std::shared_ptr<Texture2D> Capture();

private:
    bool StillShows(const Texture2D& picture, Color32 plain) const;

    std::shared_ptr<Texture2D> m_picture;
    uint64_t m_capturedVersion = 0;  // the picture's version right after the last capture
    bool m_capturedPlain = false;    // the last capture was a plain screen of m_plainColour
    Color32 m_plainColour;
};

}  // namespace eng
