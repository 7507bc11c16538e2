#pragma once
// The leader: each turn it plans a route, hops along it leaving a trail line and now and then
// a coin, and remembers which of the route's cells the flock has reached.
#include <cstdint>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "minigames/trail/environment/Cell.h"
#include "minigames/trail/environment/EnvironmentManager.h"
#include "minigames/trail/flock/JumpHistory.h"
#include "minigames/trail/flock/JumpLineController.h"

namespace Brooktail {

class LeaderController : public eng::Behaviour {
    PAW_COMPONENT(LeaderController)

    static constexpr int kSpareSteps = 10;

    eng::Ref<EnvironmentManager> envManager;
    eng::Ref<eng::GameObject> stepEffectPrefab;
    eng::Ref<eng::GameObject> CoinPrefab;
    eng::Ref<JumpLineController> jumpLineController;
    eng::Ref<eng::Animator> animator;
    float jumpStepTime = 0.1666667f;
    float delayBetweenJump = 0.05f;
    Cell lastJumpCeil;
    Cell currentCeil{3, 0};
    bool isMoving = false;
    float directionChangeRate = 0.4f;
    int32_t maxStepCount = 3;
    int32_t minStepCount = 3;

    void VisitFields(eng::FieldVisitor& f) override;

    Cell CurrentIndexPosition() const { return currentCeil; }
    bool IsMoving() const { return isMoving; }
    const std::vector<Cell>& RecentJumpHistory() const { return history.Cells(); }
    const JumpHistory& History() const { return history; }
    // The trail line of the running or last turn (what the player sees of the route).
    JumpLineController* CurrentLine() const { return line.get(); }

    void SetPosition(Cell position, Cell lastJumpCell);
    void StartJumpToNextStop();
    // Draws this turn's route again in a fresh trail line, point by point at the pace of the
    // hops, without moving (a resumed game shows the player where to go); then it fades.
    void ReplayRoute();
    bool IsReplayingRoute() const { return replaying; }
    bool IsPositionOnRecentPath(Cell position) const { return history.IsPositionOnRecentPath(position); }
    void ActivatePosition(Cell position) { history.ActivatePosition(position); }
    // The plan of this turn, drawn from the process-wide random source.
    std::vector<Cell> GetJumpRoute(Cell lastCeil, Cell crrCeil, int jumpStepCount);
    // n between the bounds: the smaller inclusive, the larger exclusive, the smaller when equal.
    int DrawStepCount() const;
    // n cells from here (the current cell first); fewer when the path allows no longer route.
    std::vector<Cell> PlanTurn(int n);

private:
    static uint64_t DrawPlanSeed();
    eng::Co CRJumpTurn(std::vector<Cell> route);
    eng::Co CRHop(Cell target);
    void MaybeDropCoin(Cell cellLeft);
    void StartLine();
    eng::Co CRReplayRoute();
    JumpHistory history;
    eng::Ref<JumpLineController> line;
    bool replaying = false;
};

}  // namespace Brooktail
