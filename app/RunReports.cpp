#include "app/RunReports.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/voice/RepeatStateMachine.h"
#include "minigames/hopsy/autoplay/HopsyAutoPlayer.h"
#include "minigames/trail/session/AutoPlayer.h"

namespace app {

RunReports::RunReports(bool reportRepeats, bool autoplay) : m_reportRepeats(reportRepeats), m_autoplay(autoplay) {
    if (!m_reportRepeats && !m_autoplay) return;
    m_sceneLoaded = eng::SceneManager::sceneLoaded().Connect(
        [this](eng::Scene& scene, eng::LoadSceneMode) { OnSceneLoaded(scene); });
}

void RunReports::OnSceneLoaded(eng::Scene& scene) {
    if (m_reportRepeats) FollowCat();
    if (!m_autoplay || m_saidAutoplay) return;
    const bool hasBot = eng::FindObjectOfType<Tidewell::HopsyAutoPlayer>(true) || eng::FindObjectOfType<Brooktail::AutoPlayer>(true);
    if (!hasBot) SayAutoplayDoesNothing(scene.name());
}

void RunReports::FollowCat() {
    auto* machine = eng::FindObjectOfType<cat::RepeatStateMachine>();
    if (!machine || machine == m_cat.get()) return;
    m_cat = machine;
    m_catChanged = machine->stateChanged.Connect([](cat::RepeatStates state) {
        std::fprintf(stderr, "the cat: %s at %.2f s\n", cat::RepeatStateName(state), eng::Time::time());
    });
}

void RunReports::SayAutoplayDoesNothing(const std::string& scene) {
    m_saidAutoplay = true;
    eng::Log::Info("--autoplay does nothing in \"" + scene +
                   "\": only the mini-games have a bot, and it plays once the run is in one");
}

}  // namespace app
