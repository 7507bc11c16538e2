#pragma once
// One game of the flock trail: sets up the path, the leader, the flock and the camera group,
// then runs turn after turn (the leader hops, the player brings the flock after it, each wrong
// step costs the head follower) until the last follower is gone. Every few turns the stored
// difficulty steps up.
#include "engine/camera/CameraTargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "minigames/trail/environment/EnvironmentManager.h"
#include "minigames/trail/flock/FlockController.h"
#include "minigames/trail/flock/InputHandler.h"
#include "minigames/trail/flock/LeaderController.h"
#include "minigames/trail/session/Difficulty.h"

namespace Brooktail {

class GameSessionController : public eng::Behaviour {
    PAW_COMPONENT(GameSessionController)

    eng::Ref<eng::CameraTargetGroup> targetGroupPrefab;
    eng::Ref<eng::VirtualCamera> leaderCam;
    eng::Ref<FlockController> flockPrefab;
    eng::Ref<InputHandler> inputHandler;
    int32_t pregeneratedChunk = 1;
    eng::Ref<EnvironmentManager> environmentManager;
    eng::Ref<eng::Transform> container;
    eng::Vector2 leaderInitPosition{3, 0};
    int32_t initFlockCount = 4;
    int32_t initStepCount = 3;
    int32_t maxStepCount = 15;
    int32_t maxStepIncreasePerDifficulty = 1;
    float initChangeDirRate = 0.3f;
    float maxChangeDirRate = 0.8f;
    float changeDirRateIncreasePerDifficulty = 0.1f;
    float stepRandomPercentage = 0.2f;
    int32_t turnPerDifficulty = 4;

    // Holds a do-nothing handler from the start, so raising it is always safe.
    eng::Event<> GameOver;

    void VisitFields(eng::FieldVisitor& f) override;

    bool IsSessionOver() const { return sessionOver; }
    LeaderController* Leader() const { return leader.get(); }
    FlockController* Flock() const { return flock.get(); }
    eng::CameraTargetGroup* TargetGroup() const { return targetGroup.get(); }
    int TurnCounter() const { return turnCounter; }
    DifficultySettings Settings() const;
    int PlayerUnlockedMaxStep() const { return Difficulty::PlayerUnlockedMaxStep(Settings()); }
    float PlayerChangeDirRate() const { return Difficulty::PlayerChangeDirRate(Settings()); }

    void Reset();
    void StartNewSession();
    // A session lost for the first time can be taken up again once: the front follower comes
    // back on the last cell the flock stood on rightly, the leader draws the turn's route again,
    // and the same turn goes on (score, turn count and reached cells kept).
    bool CanRecoverLostGame() const;
    bool RecoverLostGame();

    void OnInput_Swiped(eng::Vector3 swipe);
    void OnInput_Tapped();

    GameSessionController();

protected:
    void Start() override;
    void Update() override;

private:
    Cell InitCell() const;
    void CreateLeader();
    void CreateFlock();
    eng::Co CRSessionLoop();
    eng::Co CRResumedSession();
    eng::Co CRPlayTurns(bool resumedTurn);
    eng::Co CRTurn();
    eng::Co CRFollowPhase();
    // `counts`: the turn adds to the turn counter (a resumed turn counted when it was lost).
    void EndTurn(bool counts);
    const eng::GameObject* FollowerTemplate() const;

    eng::Ref<eng::CameraTargetGroup> targetGroup;
    eng::Ref<LeaderController> leader;
    eng::Ref<FlockController> flock;
    bool sessionOver = false;
    bool recovered = false;
    bool built = false;
    int turnCounter = 0;
    // Held from Start for the controller's life.
    eng::EventConnection m_swiped;
    eng::EventConnection m_tapped;
    eng::CoHandle loop;
};

}  // namespace Brooktail
