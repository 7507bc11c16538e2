#pragma once
// What the device tells the game: screen metrics, granted permissions, the graphics device,
// the app identifier. Backends fill it (the window backend from SDL, headless from options);
// the facades Screen, Permissions, SystemInfo and Application read it.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <cstdint>
#include <vector>

#include "engine/core/AppService.h"
#include "engine/math/Rect.h"

namespace eng {

// What a share sheet is asked to show: a chooser title, a subject, a text and a picture (PNG
// bytes, empty for none).
struct ShareRequest {
    std::string chooserTitle;
    std::string subject;
    std::string text;
    std::vector<uint8_t> png;
};

struct ScreenMetrics {
    int width = 1080;
    int height = 1920;
    float dpi = 480;
    Rect safeArea{0, 0, 1080, 1920};
};

class PlatformService : public AppService {
public:
    PlatformService();

    ScreenMetrics screen;
    int sleepTimeout = -2;  // SleepTimeout::SystemSetting
    std::string graphicsDeviceVersion = "Null Device (headless)";
    std::string identifier = "com.pawvella.cat";

    // Permissions: those already granted, and what the prompt answers when one is asked for.
    std::set<std::string> granted;
    std::map<std::string, bool> promptAnswers;  // absent: the prompt grants
    int promptsShown = 0;

    // Addresses handed to the system and share sheets asked for, in order (what a headless run
    // and the tests read back). A backend installs the real handlers; without one the request
    // is only recorded.
    std::vector<std::string> openedUrls;
    std::vector<ShareRequest> shares;
    std::function<void(const std::string& url)> urlOpener;
    std::function<void(const ShareRequest& request)> shareSheet;

    void RequestPermission(const std::string& name, std::function<void(bool)> callback);
    // Sets the screen size; the safe area follows unless one was set on purpose.
    void SetScreenSize(int width, int height, float dpi);
    void SetSafeArea(const Rect& area);

    void OnFrameBegin() override;

private:
    struct PendingAnswer {
        std::string name;
        std::function<void(bool)> callback;
    };
    std::vector<PendingAnswer> m_pending;
    bool m_customSafeArea = false;
};

}  // namespace eng
