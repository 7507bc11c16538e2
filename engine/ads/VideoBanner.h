#pragma once
// The video network's one banner: load a placement, show it at the top or bottom centre, hide
// it (and optionally destroy it).
#include <functional>
#include <string>

namespace eng::ads {

enum class VideoBannerPosition { TopCenter, BottomCenter };

class VideoBanner {
public:
    struct LoadOptions {
        std::function<void()> loadCallback;
        std::function<void(const std::string& message)> errorCallback;
    };
    static void SetPosition(VideoBannerPosition position);
    static void Load(const std::string& placementId, LoadOptions options);
    static void Show(const std::string& placementId);
    static void Hide(bool destroy = false);
    static bool isLoaded();
    static bool visible();
};

}  // namespace eng::ads
