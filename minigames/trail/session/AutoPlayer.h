#pragma once
// The demo bot (--autoplay): it plays through the player's own input path, pressing arrow keys
// and the panels' buttons, and reads only what a player sees: the trail line the leader leaves
// (remembered while it fades) and where the front animal of the flock stands. It disables itself
// unless the program asked for demo mode.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "minigames/trail/environment/Cell.h"
#include "minigames/trail/flock/JumpLineController.h"

namespace Brooktail {

class GameSessionController;

class AutoPlayer : public eng::Behaviour {
    PAW_COMPONENT(AutoPlayer)

    eng::Ref<eng::Behaviour> session;  // the GameSessionController whose flock the bot watches
    eng::Ref<eng::Button> playButton;
    eng::Ref<eng::Button> restartButton;
    int32_t framesBetweenPresses = 6;

    void VisitFields(eng::FieldVisitor& f) override;

    // The next board direction towards the end of the remembered trail; Zero when there is none.
    static Cell NextStep(const std::vector<Cell>& trail, Cell head);

protected:
    void Awake() override;
    void Update() override;

private:
    void WatchTrail();
    void Press(Cell direction);
    bool ClickWhenShown(eng::Button* button);
    GameSessionController* Session() const;
    eng::Ref<JumpLineController> watchedLine;
    std::vector<Cell> trail;
    bool trailComplete = false;
    int wait = 0;
};

}  // namespace Brooktail
