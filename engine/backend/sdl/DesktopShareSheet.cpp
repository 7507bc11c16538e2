/*
 * Copies a share request's text to the SDL clipboard, then writes its PNG bytes to the data
 * folder; the two steps are independent, so the picture is still saved when the copy fails.
 */
#include "engine/backend/sdl/DesktopShareSheet.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataFolder.h"

namespace eng {

std::optional<std::filesystem::path> DesktopShareSheet::SavePicture(const ShareRequest& request) {
    if (request.png.empty()) return std::nullopt;
    const auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    // The name holds milliseconds since the epoch: a clock reading of 1500 ms gives
    // shared_1500.png.
    auto path = DataFolder::Path() / ("shared_" + std::to_string(stamp) + ".png");
    std::string error;
    if (!AtomicFile::Write(path, request.png, &error)) {
        Log::Warning("Share: cannot save the picture: " + error);
        return std::nullopt;
    }
    return path;
}

void DesktopShareSheet::Share(const ShareRequest& request) {
    std::string text = request.subject.empty() ? request.text : request.subject + "\n" + request.text;
    if (SDL_SetClipboardText(text.c_str()) == 0)
        Log::Info(request.chooserTitle + " text copied to the clipboard");
    else
        Log::Warning(std::string("Share: cannot copy to the clipboard: ") + SDL_GetError());
    // No path comes back when the request has no picture, which stays silent, or when the write
    // failed, which SavePicture has already logged.
    if (auto saved = SavePicture(request)) Log::Info(request.chooserTitle + " picture saved to " + saved->string());
}

}  // namespace eng
