#pragma once
// The desktop's URL handler: http and https links go to xdg-open as one argument of an argument
// vector (no shell ever sees the link); market links, which a desktop has no store for, are
// shown as a notice with the link.
#include <string>

namespace eng {

class DesktopUrlOpener {
public:
    // Starts xdg-open without waiting for it; false with a warning when it cannot be started.
    static bool Open(const std::string& url);
    static bool IsStoreLink(const std::string& url);
    // http, https or market, with something after the scheme and no whitespace or control
    // characters (so it stays one argument however the handler reads it).
    static bool IsOpenable(const std::string& url);
};

}  // namespace eng
