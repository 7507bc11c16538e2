#pragma once
// The desktop's share sheet: the text goes to the clipboard and the picture, if any, is saved
// in the data folder; the log says where both went.
#include <filesystem>
#include <optional>

#include "engine/platform/PlatformService.h"

namespace eng {

class DesktopShareSheet {
public:
    static void Share(const ShareRequest& request);
    // Where the picture was saved; nothing when it could not be written.
    static std::optional<std::filesystem::path> SavePicture(const ShareRequest& request);
};

}  // namespace eng
