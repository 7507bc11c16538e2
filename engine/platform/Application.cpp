#include "engine/platform/Application.h"

#include "engine/core/RunControl.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/platform/PlatformService.h"

namespace eng {

std::string Application::identifier() { return ServiceRegistry::Current().Get<PlatformService>().identifier; }
int Application::targetFrameRate() { return ServiceRegistry::Current().Get<RunControl>().targetFrameRate; }
void Application::targetFrameRate(int fps) { ServiceRegistry::Current().Get<RunControl>().targetFrameRate = fps; }
void Application::Quit() { ServiceRegistry::Current().Get<RunControl>().quitRequested = true; }

}  // namespace eng
