/*
 * Plays the game through simulated input, taking at most one action per update: it clicks a shown
 * panel button, or else copies the leader's line into board cells and presses the arrow key that
 * leads the flock along it. The copied trail is used only once the line has begun to fade and the
 * flock stands still. A shared wait counter spaces clicks and presses.
 */
#include "minigames/trail/session/AutoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/DemoMode.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "minigames/trail/session/GameSessionController.h"

namespace Brooktail {

void AutoPlayer::VisitFields(eng::FieldVisitor& f) {
    f("session", session);
    f("playButton", playButton);
    f("restartButton", restartButton);
    f("framesBetweenPresses", framesBetweenPresses);
}

void AutoPlayer::Awake() {
    if (!eng::DemoMode::requested) enabled(false);
}

GameSessionController* AutoPlayer::Session() const { return dynamic_cast<GameSessionController*>(session.get()); }

// For the trail (0,0), (0,1), (1,1), (2,1) the goal is (1,1) at index 2. A head on (0,0) gets the
// step (0,1), a head on (1,1) has arrived and gets Zero, and a head off the trail aims for the
// first cell.
Cell AutoPlayer::NextStep(const std::vector<Cell>& trail, Cell head) {
    if (trail.size() < 2) return Cell::Zero();
    // The trail's last point is where the leader stands; the flock's goal is the one before.
    size_t goal = trail.size() - 2;
    auto at = std::find(trail.begin(), trail.end(), head);
    size_t next = at == trail.end() ? 0 : static_cast<size_t>(at - trail.begin()) + 1;
    if (at != trail.end() && static_cast<size_t>(at - trail.begin()) >= goal) return Cell::Zero();
    Cell step = trail[next] - head;
    // One arrow key moves to a side neighbour only, so a diagonal or longer gap gives Zero and no
    // key is pressed.
    if (std::abs(step.x) + std::abs(step.y) != 1) return Cell::Zero();
    return step;
}

bool AutoPlayer::ClickWhenShown(eng::Button* button) {
    if (!button || !button->gameObject().activeInHierarchy()) return false;
    button->onClick.Raise();  // what a click on the shown button does
    return true;
}

void AutoPlayer::WatchTrail() {
    // The line the leader drew this turn; remembered while it fades and after it has gone.
    GameSessionController* s = Session();
    JumpLineController* current = s && s->Leader() ? s->Leader()->CurrentLine() : nullptr;
    // A new line drops the old trail and its completion flag, so the flock is not steered by last
    // turn's path. While there is no current line, the old one stays watched.
    if (current && current != watchedLine.get()) {
        watchedLine = current;
        trail.clear();
        trailComplete = false;
    }
    // When the watched line is gone, returning here keeps the last trail and trailComplete, and
    // the flock can still be led to the goal.
    if (!watchedLine || !watchedLine->lineRenderer) return;
    trailComplete = watchedLine->IsFading();  // the leader has made its last hop
    const auto& points = watchedLine->lineRenderer->positions;
    trail.clear();
    for (const eng::Vector3& p : points)
        trail.push_back({static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.z))});
}

void AutoPlayer::Press(Cell direction) {
    eng::KeyCode key = direction == Cell::Up()     ? eng::KeyCode::UpArrow
                       : direction == Cell::Down() ? eng::KeyCode::DownArrow
                       : direction == Cell::Left() ? eng::KeyCode::LeftArrow
                                                   : eng::KeyCode::RightArrow;
    auto& input = eng::Input::Service();
    // Down and up together make one complete press, so the key is not left held.
    input.KeyDown(key);
    input.KeyUp(key);
}

void AutoPlayer::Update() {
    if (wait > 0) {
        --wait;
        return;
    }
    if (ClickWhenShown(playButton.get()) || ClickWhenShown(restartButton.get())) {
        // The next 30 updates only count down, so a panel that is still visible is not clicked
        // again on each of them.
        wait = 30;
        return;
    }
    WatchTrail();
    GameSessionController* s = Session();
    FlockController* flock = s ? s->Flock() : nullptr;
    if (!flock || !trailComplete) return;  // the leader is still hopping
    if (flock->IsMoving() || flock->HasPendingMove()) return;  // wait until the animals stand still
    auto animals = flock->Followers();
    if (animals.empty()) return;
    // Rounding names the right cell because the flock is at rest here; in mid-hop it could give
    // either of two cells.
    eng::Vector3 front = animals[0]->transform().localPosition();
    Cell head{static_cast<int>(std::lround(front.x)), static_cast<int>(std::lround(front.z))};
    Cell step = NextStep(trail, head);
    if (step == Cell::Zero()) return;
    Press(step);
    wait = framesBetweenPresses;
}

}  // namespace Brooktail
