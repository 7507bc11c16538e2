/*
 * Checks a link against three schemes, then either logs it, if it is a store link, or hands it to
 * xdg-open in a child process that a detached thread waits for.
 */
#include "engine/backend/sdl/DesktopUrlOpener.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace eng {

bool DesktopUrlOpener::IsStoreLink(const std::string& url) { return url.rfind("market://", 0) == 0; }

bool DesktopUrlOpener::IsOpenable(const std::string& url) {
    for (const std::string prefix : {"http://", "https://", "market://"}) {
        if (url.size() > prefix.size() && url.compare(0, prefix.size(), prefix) == 0) {
            // Read as unsigned so that bytes from 0x80 up, as in UTF-8 text, do not turn negative
            // and fail the test against the space.
            for (unsigned char c : url)
                if (c <= ' ' || c == 0x7f) return false;
            return true;
        }
    }
    return false;
}

bool DesktopUrlOpener::Open(const std::string& url) {
    if (!IsOpenable(url)) {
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
    // posix_spawnp returns the error number instead of setting errno, so strerror below takes the
    // result itself.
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
