#pragma once
// How the running program wants to be run: the frame rate it asks for and whether it asked to
// quit. One per App (a service), so that modules below the App can ask without knowing it.
#include "engine/core/AppService.h"

namespace eng {

class RunControl : public AppService {
public:
    int targetFrameRate = -1;  // frames a second the program asks for; -1: the backend's default
    bool quitRequested = false;
};

}  // namespace eng
