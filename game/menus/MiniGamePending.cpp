/*
 * Fills in the text of the placeholder scene from RequestedScene when it starts, and loads
 * ReturnScene when its button is pressed.
 */
#include "game/menus/MiniGamePending.h"

#include "engine/core/Log.h"
#include "engine/ui/UiActions.h"
#include "game/menus/MenuSceneChange.h"

namespace cat {

void MiniGamePending::VisitFields(eng::FieldVisitor& f) {
    f("Message", Message);
    f("ReturnScene", ReturnScene);
}

void MiniGamePending::RegisterActions() {
    eng::UiActions::Register<MiniGamePending>("BackToMain", &MiniGamePending::BackToMain);
}

// An empty name, as after ResetStatics, gives "This game is not in this build yet."; a name such
// as Puzzle appears in quotes instead.
std::string MiniGamePending::MessageFor(const std::string& sceneName) {
    const std::string game = sceneName.empty() ? std::string("This game") : "\"" + sceneName + "\"";
    return game + " is not in this build yet.\nIt is on its way!";
}

void MiniGamePending::Start() {
    eng::Log::Info("mini-game scene \"" + RequestedScene + "\" is not among the assets yet");
    // The text object is optional; without it the log line is the only notice.
    if (Message) Message->text = MessageFor(RequestedScene);
}

void MiniGamePending::BackToMain() {
    MenuSceneChange::HideBanner();
    MenuSceneChange::LoadDirectly(ReturnScene);
}

}  // namespace cat
