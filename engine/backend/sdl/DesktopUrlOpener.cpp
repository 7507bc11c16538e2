#include "engine/backend/sdl/DesktopUrlOpener.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

extern char** environ;

namespace eng {

bool DesktopUrlOpener::IsStoreLink(const std::string& url) { return url.rfind("market://", 0) == 0; }

bool DesktopUrlOpener::Open(const std::string& url) {
    if (!Application::IsOpenableUrl(url)) {
        Log::Warning("OpenURL: refused \"" + url + "\"");
        return false;
    }
    if (IsStoreLink(url)) {
        Log::Info("Store page (no store on this desktop): " + url);
        return true;
    }
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (failed != 0) {
        Log::Warning("OpenURL: cannot start xdg-open: " + std::string(std::strerror(failed)));
        return false;
    }
    // Reap it without holding up the frame.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    Log::Info("Opened " + url);
    return true;
}

}  // namespace eng
