#include "minigames/trail/flock/LeaderController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/anim/Tween.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "minigames/trail/environment/EnvironmentUnitToRealWorldConverter.h"
#include "minigames/trail/flock/JumpRoutePlanner.h"
#include "minigames/trail/services/CoinController.h"
#include "minigames/trail/services/ScoreManager.h"
#include "minigames/trail/services/SoundManager.h"
#include "minigames/trail/session/GameManager.h"

namespace Brooktail {

void LeaderController::VisitFields(eng::FieldVisitor& f) {
    f("envManager", envManager);
    f("stepEffectPrefab", stepEffectPrefab);
    f("CoinPrefab", CoinPrefab);
    f("jumpLineController", jumpLineController);
    f("animator", animator);
    f("jumpStepTime", jumpStepTime);
    f("delayBetweenJump", delayBetweenJump);
    f("isMoving", isMoving);
    f("directionChangeRate", directionChangeRate);
    f("maxStepCount", maxStepCount);
    f("minStepCount", minStepCount);
}

void LeaderController::SetPosition(Cell position, Cell lastJumpCell) {
    currentCeil = position;
    lastJumpCeil = lastJumpCell;
    transform().localPosition(EnvironmentUnitToRealWorldConverter::ConvertBoardToRealWorldPos(position));
}

// Each plan takes its seed from the process-wide random source.
uint64_t LeaderController::DrawPlanSeed() {
    // Two 30-bit draws side by side make a 60-bit seed; the shift keeps them from overlapping.
    return (static_cast<uint64_t>(eng::Random::Range(0, 1 << 30)) << 30) ^
           static_cast<uint64_t>(eng::Random::Range(0, 1 << 30));
}

std::vector<Cell> LeaderController::GetJumpRoute(Cell lastCeil, Cell crrCeil, int jumpStepCount) {
    if (!envManager) return {};
    JumpRoutePlanner planner(*envManager, directionChangeRate, DrawPlanSeed());
    return planner.GetJumpRoute(lastCeil, crrCeil, jumpStepCount);
}

int LeaderController::DrawStepCount() const {
    // Sorting the bounds tolerates fields set the wrong way round.
    int low = std::min(minStepCount, maxStepCount);
    int high = std::max(minStepCount, maxStepCount);
    return eng::Random::Range(low, high);
}

std::vector<Cell> LeaderController::PlanTurn(int n) {
    n = std::max(n, 1);
    if (!envManager) return {currentCeil};
    // One planner serves all attempts, so a shorter search can reuse states that a longer one has
    // solved.
    JumpRoutePlanner planner(*envManager, directionChangeRate, DrawPlanSeed());
    // Ten spare steps prove the route does not run into a dead end; when the path allows no
    // such route, fewer spare steps and then fewer hops are asked for instead of stalling.
    for (int steps = n + kSpareSteps; steps >= 1; --steps) {
        std::vector<Cell> route = planner.GetJumpRoute(lastJumpCeil, currentCeil, steps);
        if (route.empty()) continue;
        if (steps < n + kSpareSteps)
            eng::Log::Info("LeaderController: no route of " + std::to_string(n + kSpareSteps) + " steps, planned " +
                           std::to_string(steps));
        // The route has steps + 1 cells: with n = 3, 13 steps give 14 cells and the first 3 are
        // kept. A short fallback may hold fewer than n.
        route.resize(std::min(route.size(), static_cast<size_t>(n)));
        return route;
    }
    // No step is possible, so the leader stays put for this turn.
    return {currentCeil};
}

void LeaderController::StartJumpToNextStop() {
    if (ScoreManager::Instance) ScoreManager::Instance->AddScore(1);
    std::vector<Cell> route = PlanTurn(DrawStepCount());
    history.Start(lastJumpCeil, route);
    StartLine();
    // Runs at once up to the first real hop, which sets isMoving before it waits.
    StartCoroutine(CRJumpTurn(std::move(route)));
}

void LeaderController::StartLine() {
    line = nullptr;
    if (!jumpLineController) return;
    if (auto* copy = eng::Instantiate(*jumpLineController, transform().parent())) {
        copy->gameObject().SetActive(true);
        line = copy;
    }
}

void LeaderController::ReplayRoute() {
    StartLine();
    replaying = true;
    StartCoroutine(CRReplayRoute());
}

// The history is the cell the flock came from followed by the route; the line shows the route.
eng::Co LeaderController::CRReplayRoute() {
    const std::vector<Cell> cells = history.Cells();
    eng::Vector3 raise{0, 0.15f, 0};
    for (size_t i = 1; i < cells.size(); ++i) {
        if (i > 1) co_await eng::Wait::Seconds(delayBetweenJump + jumpStepTime);
        eng::Vector3 local = EnvironmentUnitToRealWorldConverter::ConvertBoardToRealWorldPos(cells[i]);
        eng::Transform* parent = transform().parent();
        if (line) line->AddPosition((parent ? parent->TransformPoint(local) : local) + raise);
    }
    if (line) line->FadeOut();
    replaying = false;
}

// The route is taken by value so that it lives in the coroutine's frame; StartJumpToNextStop
// returns while the hops are still running.
eng::Co LeaderController::CRJumpTurn(std::vector<Cell> route) {
    for (size_t i = 0; i < route.size(); ++i) {
        co_await CRHop(route[i]);
        // Coins go on the cell just left: for [A, B, C], A gets its chance after landing on B, and
        // B after landing on C.
        if (i > 0) MaybeDropCoin(route[i - 1]);
        if (line) line->AddPosition(transform().position() + eng::Vector3{0, 0.15f, 0});
    }
    if (line) line->FadeOut();
    // Cleared here and not in CRHop, so the leader counts as moving through the pauses between
    // hops.
    isMoving = false;
}

void LeaderController::MaybeDropCoin(Cell cellLeft) {
    float frequency = GameManager::Instance ? GameManager::Instance->coinFrequency : 0.1f;
    if (!CoinPrefab || eng::Random::value() >= frequency) return;
    eng::Vector3 at = EnvironmentUnitToRealWorldConverter::ConvertBoardToRealWorldPos(cellLeft);
    if (CoinController* parked = CoinController::TakeParked()) {
        parked->DropAgain(at, transform().parent());
        return;
    }
    if (auto* coin = eng::Instantiate(*CoinPrefab, at, eng::Quaternion::identity(), transform().parent()))
        coin->SetActive(true);
}

eng::Co LeaderController::CRHop(Cell target) {
    // Leaves before isMoving is set or any delay begins, so the route's opening cell costs no time
    // and merely gives the line its first point.
    if (target == currentCeil) co_return;
    isMoving = true;
    co_await eng::Wait::Seconds(delayBetweenJump);
    if (stepEffectPrefab)
        if (auto* effect = eng::Instantiate(*stepEffectPrefab, transform().position(), eng::Quaternion::identity()))
            effect->SetActive(true);
    SoundManager::Play("jump");
    if (animator) animator->SetTrigger("Jump");
    eng::Vector3 end = EnvironmentUnitToRealWorldConverter::ConvertBoardToRealWorldPos(target);
    eng::Vector3 travel = end - transform().localPosition();
    if (travel.sqrMagnitude() > 0) transform().localRotation(eng::Quaternion::LookRotation(travel));
    eng::Tween hop = eng::Tween::LocalMove(transform(), end, jumpStepTime).SetEase(eng::Ease::Linear);
    // The tween handle is copied into the condition. The wait ends when the tween is no longer
    // active, whether it finished or was stopped.
    co_await eng::Wait::Until([hop] { return !hop.IsActive(); });
    // Save the old cell before overwriting it; the planner uses it to rule out stepping back and
    // to tell which way is straight on.
    lastJumpCeil = currentCeil;
    currentCeil = target;
    // Puts the transform exactly on the cell, wherever the tween left it.
    transform().localPosition(end);
}

}  // namespace Brooktail
