#pragma once
// What a run tells about itself on standard error as it goes, in the window and headless: with
// --mic, each state the cat's voice repeat enters (so a run shows the cat heard and repeated
// the file); with --autoplay, once, that a scene without a mini-game bot has nothing to play.
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"

namespace eng {
class Scene;
}

namespace cat {
class RepeatStateMachine;
}

namespace app {

class RunReports {
public:
    RunReports(bool reportRepeats, bool autoplay);
    RunReports(const RunReports&) = delete;
    RunReports& operator=(const RunReports&) = delete;

private:
    void OnSceneLoaded(eng::Scene& scene);
    void FollowCat();
    void SayAutoplayDoesNothing(const std::string& scene);

    bool m_reportRepeats;
    bool m_autoplay;
    bool m_saidAutoplay = false;
    eng::EventConnection m_sceneLoaded;
    eng::Ref<cat::RepeatStateMachine> m_cat;
    eng::EventConnection m_catChanged;  // the cat followed now; a newer cat replaces it
};

}  // namespace app
