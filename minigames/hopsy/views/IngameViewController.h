#pragma once
// The in-game panel: the playing view while the ball lives, the revive offer 0.3 s after the
// ball is waiting for a revive, the end-of-game view 0.3 s after the game ended or the level was
// completed. It follows the game state while it is shown.
#include "engine/core/Event.h"
#include "minigames/hopsy/loop/IngameState.h"
#include "minigames/hopsy/views/ViewController.h"

namespace Tidewell {

class PlayingViewController;
class ReviveViewController;
class EndGameViewController;

class IngameViewController : public ViewController {
    PAW_COMPONENT(IngameViewController)
    static constexpr float kSubViewDelay = 0.3f;

    eng::Ref<PlayingViewController> playingViewControl;
    eng::Ref<ReviveViewController> reviveViewControl;
    eng::Ref<EndGameViewController> endGameViewControl;

    void VisitFields(eng::FieldVisitor& f) override;

    PlayingViewController* PlayingViewControl() const;
    ReviveViewController* ReviveViewControl() const;
    EndGameViewController* EndGameViewControl() const;


protected:
    void OnShow() override;
    void OnDisable() override;

private:
    void OnGameStateChanged(IngameState state);
    void ShowOnly(ViewController* view);  // and shows it
    eng::Co CRShowRevive();
    eng::Co CRShowEndGame();
};

}  // namespace Tidewell
