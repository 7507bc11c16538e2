#pragma once
// The running app: identifier, frame rate target, quitting, opening links.
#include <string>

namespace eng {

class Application {
public:
    static std::string identifier();
    // Frames per second the app aims at; -1 lets the platform decide.
    static int targetFrameRate();
    static void targetFrameRate(int fps);
    static void Quit();
    // Hands an http, https or market link to the system's URL handler (PlatformService::
    // urlOpener; recorded in PlatformService::openedUrls). Any other link is refused with a
    // warning and false.
    static bool OpenURL(const std::string& url);
    static bool IsOpenableUrl(const std::string& url);
};

}  // namespace eng
