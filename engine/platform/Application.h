#pragma once
// The running app: identifier, frame rate target, quitting, opening an address in the system's
// handler.
#include <string>

namespace eng {

class Application {
public:
    static std::string identifier();
    // Frames per second the app aims at; -1 lets the platform decide.
    static int targetFrameRate();
    static void targetFrameRate(int fps);
    static void Quit();
    // Only http, https and market links go to the system, as one argument; anything else is
    // refused with a warning. True when the address was handed on.
    static bool OpenURL(const std::string& url);
};

}  // namespace eng
