#include "engine/platform/PlatformService.h"

#include "engine/platform/Permissions.h"

namespace eng {

PlatformService::PlatformService() {
    // A desktop has no permission prompt: the microphone is allowed unless a run says otherwise.
    granted.insert(Permissions::Microphone);
}

void PlatformService::RequestPermission(const std::string& name, std::function<void(bool)> callback) {
    ++promptsShown;
    m_pending.push_back({name, std::move(callback)});
}

void PlatformService::SetScreenSize(int width, int height, float dpi) {
    screen.width = width;
    screen.height = height;
    screen.dpi = dpi;
    if (!m_customSafeArea) screen.safeArea = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
}

void PlatformService::SetSafeArea(const Rect& area) {
    m_customSafeArea = true;
    screen.safeArea = area;
}

void PlatformService::OnFrameBegin() {
    // The prompt answers on the frame after the request, never inside it.
    auto answers = std::move(m_pending);
    m_pending.clear();
    for (auto& answer : answers) {
        auto it = promptAnswers.find(answer.name);
        bool grant = it == promptAnswers.end() || it->second;
        if (grant) granted.insert(answer.name);
        if (answer.callback) answer.callback(grant);
    }
}

}  // namespace eng
