#include "minigames/trail/session/GameSessionController.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "minigames/trail/environment/EnvironmentUnitToRealWorldConverter.h"
#include "minigames/trail/services/CharacterManager.h"

namespace Brooktail {

GameSessionController::GameSessionController() { GameOver.Subscribe([] {}); }

void GameSessionController::VisitFields(eng::FieldVisitor& f) {
    f("targetGroupPrefab", targetGroupPrefab);
    f("leaderCam", leaderCam);
    f("flockPrefab", flockPrefab);
    f("inputHandler", inputHandler);
    f("pregeneratedChunk", pregeneratedChunk);
    f("environmentManager", environmentManager);
    f("container", container);
    f("leaderInitPosition", leaderInitPosition);
    f("initFlockCount", initFlockCount);
    f("initStepCount", initStepCount);
    f("maxStepCount", maxStepCount);
    f("maxStepIncreasePerDifficulty", maxStepIncreasePerDifficulty);
    f("initChangeDirRate", initChangeDirRate);
    f("maxChangeDirRate", maxChangeDirRate);
    f("changeDirRateIncreasePerDifficulty", changeDirRateIncreasePerDifficulty);
    f("stepRandomPercentage", stepRandomPercentage);
    f("turnPerDifficulty", turnPerDifficulty);
}

DifficultySettings GameSessionController::Settings() const {
    // Filled by position, so the order must match the fields of DifficultySettings. Neighbours of
    // the same type could be swapped without an error from the compiler.
    return {initStepCount,     maxStepCount,     maxStepIncreasePerDifficulty, initChangeDirRate,
            maxChangeDirRate, changeDirRateIncreasePerDifficulty, turnPerDifficulty};
}

Cell GameSessionController::InitCell() const {
    // Rounds to the nearest cell instead of cutting off: 2.6 becomes 3, and -0.5 becomes -1.
    return {static_cast<int>(std::lround(leaderInitPosition.x)), static_cast<int>(std::lround(leaderInitPosition.y))};
}

// Built on the first frame, once every object of the scene is awake and its fields are set.
void GameSessionController::Start() {
    if (inputHandler) {
        m_swiped = inputHandler->Swiped.Connect([this](eng::Vector3 v) { OnInput_Swiped(v); });
        m_tapped = inputHandler->Tapped.Connect([this] { OnInput_Tapped(); });
    }
    if (!built) Reset();
}


void GameSessionController::Reset() {
    built = true;
    if (loop) StopCoroutine(loop);
    loop = {};
    if (targetGroup) eng::Object::Destroy(&targetGroup->gameObject());
    targetGroup = nullptr;
    if (targetGroupPrefab) {
        targetGroup = eng::Instantiate(*targetGroupPrefab, &transform());
        if (targetGroup) targetGroup->gameObject().SetActive(true);
    }
    sessionOver = false;
    recovered = false;
    if (leaderCam) leaderCam->enabled(false);
    CreateLeader();
    CreateFlock();
    if (targetGroup) {
        if (leader) targetGroup->AddMember(&leader->transform(), 1, 1);
        if (flock) targetGroup->AddMember(&flock->transform(), 1, 1);
        if (leaderCam) {
            leaderCam->follow = &targetGroup->transform();
            leaderCam->lookAt = &targetGroup->transform();
            leaderCam->enabled(true);
        }
    }
    if (environmentManager) {
        environmentManager->Clear();
        environmentManager->GenerateNextChunk();
    }
}

void GameSessionController::CreateLeader() {
    if (leader) {
        // Inactive from here on, whenever the destruction itself takes effect.
        leader->gameObject().SetActive(false);
        eng::Object::Destroy(&leader->gameObject());
    }
    leader = nullptr;
    CharacterData* character = CharacterManager::Instance ? CharacterManager::Instance->CurrentCharacter() : nullptr;
    // Without a chosen character or its template there is no leader, and the session loop then
    // ends without playing a turn.
    if (!character || !character->Leader) return;
    eng::GameObject* copy = eng::Instantiate(*character->Leader, container.get());
    if (!copy) return;
    leader = copy->GetComponent<LeaderController>();
    // A template without the component gets one with its default values.
    if (!leader) leader = copy->AddComponent<LeaderController>();
    leader->envManager = environmentManager;
    Cell start = InitCell();
    // The second cell is the one below the start, the same cell CreateFlock uses for the head of
    // the flock.
    leader->SetPosition(start, start + Cell::Down());
    copy->SetActive(true);
}

void GameSessionController::CreateFlock() {
    if (flock) {
        flock->DestroyAllFollowers();
        flock->gameObject().SetActive(false);
        eng::Object::Destroy(&flock->gameObject());
    }
    flock = nullptr;
    if (!flockPrefab) return;
    flock = eng::Instantiate(*flockPrefab, container.get());
    if (!flock) return;
    flock->gameObject().SetActive(true);
    flock->environmentManager = environmentManager;
    Cell head = InitCell() + Cell::Down();
    flock->CreateFollowers(initFlockCount, head, FollowerTemplate());
    flock->transform().localPosition(EnvironmentUnitToRealWorldConverter::ConvertBoardToRealWorldPos(head));
}

const eng::GameObject* GameSessionController::FollowerTemplate() const {
    CharacterData* character = CharacterManager::Instance ? CharacterManager::Instance->CurrentCharacter() : nullptr;
    return character ? character->Follower.get() : nullptr;
}

void GameSessionController::StartNewSession() {
    if (environmentManager) environmentManager->GenerateNextChunk();
    // Only one loop may run; two would both command the leader and count turns.
    if (loop) StopCoroutine(loop);
    loop = StartCoroutine(CRSessionLoop());
}

void GameSessionController::Update() {
    if (leader && environmentManager) environmentManager->KeepChunksAround(leader->CurrentIndexPosition(), pregeneratedChunk);
}

void GameSessionController::OnInput_Swiped(eng::Vector3 swipe) {
    if (flock) flock->MoveInDirection(EnvironmentUnitToRealWorldConverter::NormalizeWorldVector(swipe));
}

void GameSessionController::OnInput_Tapped() {
    // A tap repeats the last direction, so a straight stretch needs no new swipe.
    if (flock) flock->MoveInDirection(flock->LastMovingDirection());
}

bool GameSessionController::CanRecoverLostGame() const {
    return sessionOver && !recovered && leader && flock && flock->FollowerCount() == 0 && FollowerTemplate() &&
           leader->History().HasGoal();
}

bool GameSessionController::RecoverLostGame() {
    if (!CanRecoverLostGame()) return false;
    recovered = true;
    sessionOver = false;
    flock->ReviveFollower(FollowerTemplate());
    eng::Log::Info("Brooktail: the front follower is back at (" + std::to_string(flock->Position().x) + ", " +
                   std::to_string(flock->Position().y) + "), turn " + std::to_string(turnCounter) + " goes on");
    if (loop) StopCoroutine(loop);
    loop = StartCoroutine(CRResumedSession());
    return true;
}

eng::Co GameSessionController::CRSessionLoop() {
    if (flock) flock->allowToMove = false;
    turnCounter = 0;
    co_await eng::Wait::Seconds(1);
    co_await CRPlayTurns(false);
}

eng::Co GameSessionController::CRResumedSession() {
    if (flock) flock->allowToMove = false;
    if (leader) leader->ReplayRoute();
    co_await eng::Wait::NextFrame();
    co_await eng::Wait::Until([this] { return !leader || !leader->IsReplayingRoute(); });
    co_await CRPlayTurns(true);
}

eng::Co GameSessionController::CRPlayTurns(bool resumedTurn) {
    while (leader && flock) {
        if (!resumedTurn) co_await CRTurn();
        co_await CRFollowPhase();
        EndTurn(!resumedTurn);
        resumedTurn = false;
        if (sessionOver) {
            GameOver.Raise();
            co_return;
        }
    }
}

eng::Co GameSessionController::CRTurn() {
    flock->allowToMove = false;
    // Read anew each turn, because EndTurn may have raised the stored values after the previous
    // one.
    int maxSteps = PlayerUnlockedMaxStep();
    leader->maxStepCount = maxSteps;
    leader->minStepCount = Difficulty::DrawMinStepCount(maxSteps, stepRandomPercentage);
    leader->directionChangeRate = PlayerChangeDirRate();
    leader->StartJumpToNextStop();
    // One frame passes before the polling starts, so a jump that begins only on the next update is
    // not taken for a finished one.
    co_await eng::Wait::NextFrame();
    // A vanished leader also ends the wait, which could otherwise never finish.
    co_await eng::Wait::Until([this] { return !leader || !leader->IsMoving(); });
}

eng::Co GameSessionController::CRFollowPhase() {
    if (!flock || !leader) co_return;
    // The flock's resting cell is the baseline: it is not judged itself, only the first change
    // away from it is.
    Cell lastKnown = flock->Position();
    flock->allowToMove = true;
    while (flock && leader) {
        // Tested at the top of each round, so the round after a removal notices that the last
        // follower has gone.
        if (flock->FollowerCount() == 0) {
            sessionOver = true;
            co_return;
        }
        // Captured by value, so the wait compares with the cell judged last: from (0,1) it goes on
        // until the flock reports another cell.
        co_await eng::Wait::Until([this, lastKnown] { return !flock || !(flock->Position() == lastKnown); });
        if (!flock || !leader) co_return;
        Cell position = flock->Position();
        lastKnown = position;
        if (!leader->IsPositionOnRecentPath(position)) {
            // A step off the leader's recent path costs the front follower, and the phase goes on.
            // lastKnown already holds the wrong cell, so standing there is not charged a second
            // time.
            flock->RemoveFirstFollower();
            continue;
        }
        leader->ActivatePosition(position);
        // Reaching the goal ends the phase, whether or not earlier cells of the path were all
        // activated.
        if (leader->History().HasGoal() && position == leader->History().Goal()) co_return;
        co_await eng::Wait::NextFrame();
    }
}

void GameSessionController::EndTurn(bool counts) {
    if (flock) flock->allowToMove = false;
    bool harder = false;
    if (counts) {
        turnCounter += 1;
        harder = Difficulty::AfterTurn(turnCounter, Settings());
    }
    eng::Log::Info("Brooktail: turn " + std::to_string(turnCounter) + (sessionOver ? " lost the last follower" : " done") +
                   ", followers " + std::to_string(flock ? flock->FollowerCount() : 0) +
                   (harder ? ", MaxStepCount " + std::to_string(PlayerUnlockedMaxStep()) : ""));
}

}  // namespace Brooktail
