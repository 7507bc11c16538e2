#pragma once
// The running app: identifier, frame rate target, quitting.
#include <string>

namespace eng {

class Application {
public:
    static std::string identifier();
    // Frames per second the app aims at; -1 lets the platform decide.
    static int targetFrameRate();
    static void targetFrameRate(int fps);
    static void Quit();
};

}  // namespace eng
