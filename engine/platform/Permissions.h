#pragma once
// Runtime permissions: ask whether one is granted, or request it and get the answer later
// through a callback (on a following frame, on the main thread).
#include <functional>
#include <string>

namespace eng {

class Permissions {
public:
    static constexpr const char* Microphone = "android.permission.RECORD_AUDIO";

    static bool HasUserAuthorizedPermission(const std::string& permission);
    static void RequestUserPermission(const std::string& permission, std::function<void(bool granted)> onResult);
};

}  // namespace eng
