#pragma once
// For runs that exercise the ad flow (--change-scenes S): once the main scene is up, asks for a scene change to
// "MainScene" every S seconds of game time, the way the menus do — through the ad manager when
// it exists — and prints each change as it is asked for and as it lands, so a run shows that
// the game keeps changing scenes whatever the ad networks do.
#include <optional>

#include "engine/core/AppService.h"
#include "engine/core/Event.h"

namespace eng {
class App;
}

namespace app {

class SceneChangeDriver : public eng::AppService {
public:
    // Adds a driver to the App for the rest of its life.
    static void Install(eng::App& app, float everySeconds);
    SceneChangeDriver(eng::App& app, float everySeconds);
    SceneChangeDriver(const SceneChangeDriver&) = delete;
    SceneChangeDriver& operator=(const SceneChangeDriver&) = delete;

    void OnFrameEnd() override;

private:
    void AskForChange();

    eng::App& m_app;
    float m_every;
    eng::EventConnection m_loaded;
    int m_asked = 0;
    int m_landed = 0;
    bool m_waiting = false;
    std::optional<double> m_lastLandedAt;
};

}  // namespace app
