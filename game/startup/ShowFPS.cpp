/*
 * Counts frames in Update and turns the count into a rate once per interval, which OnGUI draws.
 */
#include "game/startup/ShowFPS.h"

#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/ui/GUI.h"

namespace cat {

void ShowFPS::Start() {
    f_LastInterval = eng::Time::realtimeSinceStartup();
    i_Frames = 0;
}

void ShowFPS::Update() {
    ++i_Frames;
    float now = eng::Time::realtimeSinceStartup();
    if (now > f_LastInterval + f_UpdateInterval) {
        // Divides by the time really elapsed, not the nominal interval: 31 frames in 0.52 s give
        // 59.62.
        f_Fps = static_cast<float>(i_Frames) / (now - f_LastInterval);
        i_Frames = 0;
        f_LastInterval = now;
    }
}

void ShowFPS::OnGUI() {
    eng::GUIStyle style;
    style.fontSize = 40;
    style.normal.textColor = {1, 0, 0, 1};
    eng::GUI::Label({30, 60, 500, 500}, "FPS:" + eng::NumberText::Fixed(f_Fps, 2), style);
}

}  // namespace cat
