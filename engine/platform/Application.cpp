#include "engine/platform/Application.h"

#include "engine/core/App.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/PlatformService.h"

namespace eng {

std::string Application::identifier() {
    const std::string& set = App::Current().Service<PlatformService>().identifier;
    return set.empty() ? BuildSettings::Get("identifier") : set;
}
int Application::targetFrameRate() { return App::Current().targetFrameRate; }
void Application::targetFrameRate(int fps) { App::Current().targetFrameRate = fps; }
void Application::Quit() { App::Current().Quit(); }

}  // namespace eng
