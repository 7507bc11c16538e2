#include <algorithm>
#include <set>

#include "engine/io/PlayerPrefs.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiComponents.h"
#include "minigames/trail/TrailComponents.h"
#include "minigames/trail/ads/AdDisplayer.h"
#include "minigames/trail/services/ScreenshotSharer.h"
#include "minigames/trail/environment/EnvironmentUnitToRealWorldConverter.h"
#include "minigames/trail/services/CharacterManager.h"
#include "minigames/trail/services/CoinController.h"
#include "minigames/trail/services/CoinManager.h"
#include "minigames/trail/services/ScoreManager.h"
#include "minigames/trail/services/SoundManager.h"
#include "minigames/trail/session/CameraController.h"
#include "minigames/trail/session/Difficulty.h"
#include "minigames/trail/session/GameManager.h"
#include "minigames/trail/session/GameSessionController.h"
#include "minigames/trail/session/UIManager.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

namespace Brooktail::test {
namespace {

using eng::PlayerPrefs;

// A fourth turn adds 1 to the step limit and 0.1 to the change rate: turn 8 gives 3 + 2 = 5 and
// 0.3 + 0.2 = 0.5. The rate reaches its cap of 0.8 at turn 20, so turn 24 raises the step limit
// alone.
TEST(Difficulty, GrowsEveryFourTurnsUpToItsCapsAndStaysStored) {
    eng::test::GameHarness h;
    DifficultySettings s;
    EXPECT_EQ(Difficulty::PlayerUnlockedMaxStep(s), 3);
    EXPECT_FLOAT_EQ(Difficulty::PlayerChangeDirRate(s), 0.3f);
    struct Step {
        int turn;
        bool grows;
        int maxStep;
        float rate;
    } steps[] = {{1, false, 3, 0.3f}, {3, false, 3, 0.3f}, {4, true, 4, 0.4f}, {5, false, 4, 0.4f},
                 {8, true, 5, 0.5f},  {12, true, 6, 0.6f}, {16, true, 7, 0.7f}, {20, true, 8, 0.8f},
                 {24, true, 9, 0.8f}};
    // Growth builds on the stored values, so the rows have to run in this order.
    for (const Step& st : steps) {
        EXPECT_EQ(Difficulty::AfterTurn(st.turn, s), st.grows) << "turn " << st.turn;
        // Nothing is written before the first growth, so turns 1 and 3 read back the default of
        // -1.
        EXPECT_EQ(PlayerPrefs::GetInt("MaxStepCount", -1), st.grows || st.turn > 4 ? st.maxStep : -1) << st.turn;
        EXPECT_NEAR(Difficulty::PlayerChangeDirRate(s), st.rate, 1e-5f) << "turn " << st.turn;
    }
    // Fourteen more growths from 9 would lead to 23, well past the cap of 15.
    for (int turn = 28; turn <= 80; turn += 4) Difficulty::AfterTurn(turn, s);
    EXPECT_EQ(PlayerPrefs::GetInt("MaxStepCount"), 15) << "capped";
    EXPECT_NEAR(PlayerPrefs::GetFloat("ChangeDirRate"), 0.8f, 1e-5f) << "capped";
    s.turnPerDifficulty = 0;
    // Put back below the cap, because at 15 a wrongly allowed growth would not show.
    PlayerPrefs::SetInt("MaxStepCount", 3);
    EXPECT_FALSE(Difficulty::AfterTurn(4, s)) << "no turns per step: never harder";
    EXPECT_EQ(PlayerPrefs::GetInt("MaxStepCount"), 3);
}

// The smaller bound is included and the larger one is not, in whichever order they are given: 18
// and 15 give 15 to 17. Equal bounds give that number itself, which an empty range could not.
TEST(LeaderTurn, TheHopCountIsDrawnBetweenTheBoundsWhicheverIsLarger) {
    eng::test::GameHarness h;
    auto* leader = eng::GameObject::Create("Leader")->AddComponent<LeaderController>();
    struct Case {
        int min, max;
        std::set<int> allowed;
    } cases[] = {{3, 5, {3, 4}}, {2, 2, {2}}, {4, 3, {3}}, {18, 15, {15, 16, 17}}};
    for (const Case& c : cases) {
        leader->minStepCount = c.min;
        leader->maxStepCount = c.max;
        std::set<int> seen;
        // With even draws, 200 of them practically rule out missing one of at most three values,
        // so the sets can be compared for equality.
        for (int k = 0; k < 200; ++k) seen.insert(leader->DrawStepCount());
        EXPECT_EQ(seen, c.allowed) << c.min << ".." << c.max;
    }
}

// The position is compared exactly at the end: the camera has to be put back on its starting
// point, since a small offset left by each shake would add up.
TEST(CameraShake, ShakesWithinItsAmountForAboutAThirdOfASecondAndComesBack) {
    eng::test::GameHarness h;
    auto* camera = eng::GameObject::Create("Camera")->AddComponent<CameraController>();
    camera->transform().position({1, 5, -4});
    h.Step();
    camera->ShakeCamera();
    float farthest = 0;
    for (int f = 0; f < 18; ++f) {  // 0.3 s
        h.Step();
        float d = eng::Vector3::Distance(camera->transform().position(), {1, 5, -4});
        EXPECT_LE(d, 0.2f + 1e-4f);
        farthest = std::max(farthest, d);
    }
    EXPECT_GT(farthest, 0.01f) << "it did shake";
    // Brings the total to 0.4 s, past the end of the shake.
    h.RunFor(0.1f);
    EXPECT_EQ(camera->transform().position(), (eng::Vector3{1, 5, -4})) << "back where it was";
}

// A score equal to the record of 5 is no new record; the sixth point is, and it is stored at once.
// Removing 500 from 203 coins stops at 0, both in memory and in the stored balance.
TEST(ScoreAndCoins, HighScoreNeedsToBeBeatenAndCoinsNeverGoBelowZero) {
    eng::test::GameHarness h;
    RegisterTrailComponents();
    auto* services = eng::GameObject::Create("Services");
    auto* score = services->AddComponent<ScoreManager>();
    auto* coins = services->AddComponent<CoinManager>();
    h.Step();
    EXPECT_EQ(coins->Coins(), 200) << "the cat game's default balance";
    PlayerPrefs::SetInt("HIGHSCORE", 5);
    score->Reset();
    score->AddScore(5);
    EXPECT_FALSE(score->HasNewHighScore);
    score->AddScore(1);
    EXPECT_TRUE(score->HasNewHighScore);
    EXPECT_EQ(PlayerPrefs::GetInt("HIGHSCORE"), 6);
    coins->AddCoins(3);
    EXPECT_EQ(PlayerPrefs::GetInt("GameCoins"), 203);
    coins->RemoveCoins(500);
    EXPECT_EQ(coins->Coins(), 0) << "a debt is never stored";
    EXPECT_EQ(PlayerPrefs::GetInt("GameCoins"), 0);
}

// The tag decides who can collect, so the untagged leader passes over the coin without using it
// up. The coin is paid on the first successful call, while its flight goes on for some frames; the
// second call falls into that time and must not pay again.
TEST(CoinOnThePath, OnlyFollowersPickItUp) {
    eng::test::GameHarness h;
    RegisterTrailComponents();
    eng::GameObject::Create("Services")->AddComponent<CoinManager>();
    auto* coin = eng::GameObject::Create("Coin")->AddComponent<CoinController>();
    auto* leader = eng::GameObject::Create("Leader");
    auto* follower = eng::GameObject::Create("Sheep");
    follower->tag("Follower");
    h.Step();
    EXPECT_FALSE(coin->TryCollect(*leader));
    EXPECT_EQ(CoinManager::Instance->Coins(), 200);
    EXPECT_TRUE(coin->TryCollect(*follower));
    EXPECT_FALSE(coin->TryCollect(*follower)) << "paid once";
    EXPECT_EQ(PlayerPrefs::GetInt("GameCoins"), 201);
    h.RunFor(0.6f);
    EXPECT_FALSE(coin->gameObject().activeSelf()) << "flown away and put aside";
}

// A coin put aside waits under the coin manager and is the next one dropped, as good as new.
TEST(CoinOnThePath, APutAsideCoinIsDroppedAgainAndPaysAgain) {
    eng::test::GameHarness h;
    RegisterTrailComponents();
    EXPECT_EQ(CoinController::TakeParked(), nullptr) << "no coin manager, nothing waits";
    auto* services = eng::GameObject::Create("Services");
    services->AddComponent<CoinManager>();
    auto* coin = eng::GameObject::Create("Coin")->AddComponent<CoinController>();
    auto* path = eng::GameObject::Create("Path");
    auto* follower = eng::GameObject::Create("Sheep");
    follower->tag("Follower");
    h.Step();
    EXPECT_EQ(CoinController::TakeParked(), nullptr) << "a coin on the path is not taken";
    ASSERT_TRUE(coin->TryCollect(*follower));
    EXPECT_EQ(CoinController::TakeParked(), nullptr) << "nor one still flying up";
    h.RunFor(0.6f);
    ASSERT_EQ(CoinController::TakeParked(), coin);
    EXPECT_EQ(coin->transform().parent(), &services->transform());

    coin->DropAgain({4, 0, 7}, &path->transform());
    EXPECT_TRUE(coin->gameObject().activeSelf());
    EXPECT_EQ(coin->transform().parent(), &path->transform());
    EXPECT_EQ(coin->transform().position(), (eng::Vector3{4, 0, 7}));
    EXPECT_FALSE(coin->stop);
    EXPECT_EQ(CoinController::TakeParked(), nullptr) << "taken once";
    h.RunFor(0.25f);
    EXPECT_GT(coin->transform().position().y, 0.1f) << "it bobs again";
    EXPECT_TRUE(coin->TryCollect(*follower)) << "and pays again";
    EXPECT_EQ(PlayerPrefs::GetInt("GameCoins"), 202);
    h.RunFor(0.6f);
    EXPECT_EQ(CoinController::TakeParked(), coin);
}

// The real scene, driven as a player would: through the flock's moves.
class TrailSessionTest : public ::testing::Test {
protected:
    // The two steps give the loaded scene time to start before its objects are fetched. The cast
    // yields null if the scene's session is of another type.
    TrailSessionTest() {
        RegisterTrailComponents();
        h.LoadScene("Brooktail");
        h.Step(2);
        game = GameManager::Instance.get();
        session = dynamic_cast<GameSessionController*>(game->gameSession.get());
    }

    // The leader plays its turn first, and the flock stays frozen until it is done. Flock is
    // checked before use because there may be none yet.
    void StartAndWaitForTheFlocksTurn() {
        game->StartNewSession();
        ASSERT_TRUE(h.RunUntil([&] { return session->Flock() && session->Flock()->allowToMove; }, 20));
    }

    // A walkable neighbour of the head that is not the next cell of the route.
    bool WrongStep(Cell& direction) {
        // Down is not tried. The first fitting direction of left, right and up is taken, and
        // `direction` stays untouched when the result is false.
        FlockController* flock = session->Flock();
        Cell head = flock->Followers()[0]->crrPosition;
        for (Cell d : {Cell::Left(), Cell::Right(), Cell::Up()}) {
            Cell target = head + d;
            if (!session->Leader()->IsPositionOnRecentPath(target) &&
                session->environmentManager->IsWalkableCeil(target)) {
                direction = d;
                return true;
            }
        }
        return false;
    }

    // Steps off the route until no follower is left; the flock's cell is then the last one it
    // stood on rightly.
    void LoseEveryFollower() {
        FlockController* flock = session->Flock();
        while (flock->FollowerCount() > 0) {
            ASSERT_TRUE(h.RunUntil([&] { return !flock->IsMoving(); }, 2));
            Cell d;
            ASSERT_TRUE(WrongStep(d)) << "no wrong step next to the head";
            int before = flock->FollowerCount();
            flock->MoveInDirection(d);
            ASSERT_TRUE(h.RunUntil([&] { return flock->FollowerCount() == before - 1; }, 2));
        }
    }

    // Moves the head along the route from where it stands to the cell behind the leader.
    void FollowTheRouteToItsGoal() {
        FlockController* flock = session->Flock();
        const std::vector<Cell>& route = session->Leader()->RecentJumpHistory();
        Cell goal = session->Leader()->History().Goal();
        auto at = std::find(route.begin(), route.end(), flock->Followers()[0]->crrPosition);
        ASSERT_NE(at, route.end()) << "the head stands on the route";
        for (; *at != goal; ++at) {
            ASSERT_TRUE(h.RunUntil([&] { return !flock->IsMoving() && flock->allowToMove; }, 3));
            flock->MoveInDirection(*(at + 1) - *at);
        }
    }

    eng::test::GameHarness h;
    // Both pointers belong to the scene loaded above. After a reload they have to be fetched again
    // through GameManager::Instance.
    GameManager* game = nullptr;
    GameSessionController* session = nullptr;
};

TEST_F(TrailSessionTest, ALostGameTakenUpAgainAfterTheVideoGoesOnWithItsTurnOncePerSession) {
    StartAndWaitForTheFlocksTurn();
    FlockController* flock = session->Flock();
    Cell first = session->Leader()->RecentJumpHistory()[1];
    flock->MoveInDirection(first - flock->Followers()[0]->crrPosition);
    LoseEveryFollower();
    ASSERT_TRUE(h.RunUntil([&] { return game->State() == GameState::GameOver; }, 2));
    Cell lastGood = flock->Position();
    int turns = session->TurnCounter();
    int score = ScoreManager::Instance->Score;
    eng::Ref<JumpLineController> oldLine = session->Leader()->CurrentLine();
    h.RunFor(1.6f);  // the panel is up
    EXPECT_FALSE(oldLine) << "the turn's line has faded and gone";

    ASSERT_TRUE(session->CanRecoverLostGame());
    AdDisplayer::CompleteRewardedAdToRecoverLostGame.Raise();  // what the end of the video raises
    EXPECT_EQ(game->State(), GameState::Playing);
    EXPECT_FALSE(session->IsSessionOver());
    ASSERT_EQ(flock->FollowerCount(), 1);
    EXPECT_EQ(flock->Followers()[0]->crrPosition, lastGood) << "back where the flock last stood rightly";
    EXPECT_TRUE(session->Leader()->IsReplayingRoute());
    ASSERT_NE(session->Leader()->CurrentLine(), nullptr) << "the route is drawn again";
    EXPECT_FALSE(flock->allowToMove) << "frozen while it is drawn";
    ASSERT_TRUE(h.RunUntil([&] { return flock->allowToMove; }, 3));
    EXPECT_EQ(session->Leader()->CurrentLine()->lineRenderer->positions.size(),
              session->Leader()->RecentJumpHistory().size() - 1) << "every cell of the route";

    FollowTheRouteToItsGoal();
    ASSERT_TRUE(h.RunUntil([&] { return ScoreManager::Instance->Score == score + 1; }, 3)) << "the next turn starts";
    EXPECT_EQ(session->TurnCounter(), turns) << "the resumed turn had counted when it was lost";
    EXPECT_EQ(flock->FollowerCount(), 1);

    ASSERT_TRUE(h.RunUntil([&] { return flock->allowToMove; }, 20));
    LoseEveryFollower();
    ASSERT_TRUE(h.RunUntil([&] { return game->State() == GameState::GameOver; }, 2));
    EXPECT_FALSE(session->CanRecoverLostGame()) << "once per session";
    AdDisplayer::CompleteRewardedAdToRecoverLostGame.Raise();
    EXPECT_EQ(game->State(), GameState::GameOver);
    EXPECT_EQ(flock->FollowerCount(), 0);
}

TEST(ScreenshotSharerCrop, TheMiddleOfTheCaptureFillsTheFrame) {
    struct Case {
        int width, height;
        float aspect;
        eng::Rect expected;
    } cases[] = {{1080, 1920, 4.0f / 3, {0, 0.2890625f, 1, 0.421875f}},
                 {1280, 720, 4.0f / 3, {0.125f, 0, 0.75f, 1}},
                 {400, 300, 4.0f / 3, {0, 0, 1, 1}},
                 {0, 300, 4.0f / 3, {0, 0, 1, 1}}};
    for (const Case& c : cases) {
        eng::Rect r = ScreenshotSharer::CentreCrop(c.width, c.height, c.aspect);
        EXPECT_NEAR(r.x, c.expected.x, 1e-5f) << c.width << "x" << c.height;
        EXPECT_NEAR(r.y, c.expected.y, 1e-5f) << c.width << "x" << c.height;
        EXPECT_NEAR(r.width, c.expected.width, 1e-5f) << c.width << "x" << c.height;
        EXPECT_NEAR(r.height, c.expected.height, 1e-5f) << c.width << "x" << c.height;
    }
}

// No session is started here, so the flock is still frozen. The move is held for a retry, and
// three frames are enough for that retry to come and fail.
TEST_F(TrailSessionTest, AMoveWhileTheFlockIsFrozenIsRetriedOnceAndThenDropped) {
    FlockController* flock = session->Flock();
    ASSERT_NE(flock, nullptr);
    ASSERT_EQ(flock->FollowerCount(), 4);
    Cell before = flock->Position();
    flock->MoveInDirection(Cell::Up());
    EXPECT_TRUE(flock->HasPendingMove());
    h.Step(3);
    EXPECT_FALSE(flock->HasPendingMove());
    EXPECT_EQ(flock->Position(), before) << "still frozen when the retry came: dropped";
}

TEST_F(TrailSessionTest, AMoveDuringAHopIsBufferedAndDoneAfterIt) {
    StartAndWaitForTheFlocksTurn();
    FlockController* flock = session->Flock();
    Cell head = flock->Followers()[0]->crrPosition;
    Cell first = session->Leader()->RecentJumpHistory()[1];
    flock->MoveInDirection(first - head);
    ASSERT_TRUE(flock->IsMoving());
    Cell second = session->Leader()->RecentJumpHistory()[2];
    // The direction is taken from `first`, not from the head's old cell, because the buffered move
    // is carried out once the first hop has landed there.
    flock->MoveInDirection(second - first);
    EXPECT_TRUE(flock->HasPendingMove());
    // Both conditions are needed: between the landing and the buffered hop the flock may stand
    // still with the move yet to come.
    ASSERT_TRUE(h.RunUntil([&] { return !flock->IsMoving() && !flock->HasPendingMove(); }, 2));
    EXPECT_EQ(flock->Followers()[0]->crrPosition, second);
    EXPECT_EQ(flock->FollowerCount(), 4);
}

TEST_F(TrailSessionTest, AWrongStepCostsTheHeadAndTheLastOneEndsTheGame) {
    StartAndWaitForTheFlocksTurn();
    FlockController* flock = session->Flock();
    int gamesBefore = GameManager::GameCount();
    // One right step first: the flock starts below the board, where no wrong step is walkable.
    Cell first = session->Leader()->RecentJumpHistory()[1];
    flock->MoveInDirection(first - flock->Followers()[0]->crrPosition);
    for (int expected = flock->FollowerCount() - 1; expected >= 0; --expected) {
        ASSERT_TRUE(h.RunUntil([&] { return !flock->IsMoving(); }, 2));
        Cell d;
        ASSERT_TRUE(WrongStep(d)) << "no wrong step next to the head";
        Cell headBefore = flock->Followers()[0]->crrPosition;
        flock->MoveInDirection(d);
        ASSERT_TRUE(h.RunUntil([&] { return flock->FollowerCount() == expected; }, 2)) << expected;
        if (expected > 0) {
            EXPECT_EQ(flock->Position(), headBefore) << "the flock goes on from the cell before";
            ASSERT_TRUE(h.RunUntil([&] { return !flock->IsMoving(); }, 2));
            EXPECT_EQ(flock->Followers()[0]->crrPosition, headBefore) << "the next animal had hopped into it";
        }
    }
    ASSERT_TRUE(h.RunUntil([&] { return game->State() == GameState::GameOver; }, 2));
    EXPECT_TRUE(session->IsSessionOver());
    EXPECT_EQ(GameManager::GameCount(), gamesBefore + 1);
}

// The old `game` and `session` are not used after the reload. The wait reads Instance afresh on
// each check and tests it for null first, since there may be no manager while the scenes change.
TEST_F(TrailSessionTest, ARestartReloadsTheSceneAndStartsTheNextGameByItselfWithTheSameCharacter) {
    StartAndWaitForTheFlocksTurn();
    game->GameOver();
    game->RestartGame(0.2f);
    // Outlasts the restart delay of 0.2 s, so that the wait below looks at the new game and not at
    // the old one.
    h.RunFor(0.25f);
    ASSERT_TRUE(h.RunUntil([] { return GameManager::Instance && GameManager::Instance->State() == GameState::Playing; }, 2))
        << "the reloaded game starts without the play button";
    auto* reloaded = dynamic_cast<GameSessionController*>(GameManager::Instance->gameSession.get());
    ASSERT_NE(reloaded, nullptr);
    ASSERT_NE(reloaded->Leader(), nullptr) << "the character's templates outlive the reload";
    ASSERT_NE(reloaded->Flock(), nullptr);
    EXPECT_EQ(reloaded->Flock()->FollowerCount(), 4);
    EXPECT_TRUE(h.RunUntil([&] { return reloaded->Flock()->allowToMove; }, 20)) << "the first turn is played";
    EXPECT_NE(reloaded->Leader()->CurrentLine(), nullptr) << "with its trail line";
}

}  // namespace
}  // namespace Brooktail::test

namespace Brooktail::test {
namespace {

// The choice takes effect within the call: the stored index and the new leader and flock are
// checked before a frame runs. The count of leaders comes after a step, which gives the old one
// time to go.
TEST_F(TrailSessionTest, ChoosingACharacterStoresItAtOnceAndRebuildsTheLeaderAndTheFlock) {
    LeaderController* oldLeader = session->Leader();
    FlockController* oldFlock = session->Flock();
    ASSERT_NE(oldLeader, nullptr);
    CharacterManager::Instance->CurrentCharacterIndex(0);
    EXPECT_EQ(PlayerPrefs::GetInt("VESKA_CURRENT_CHARACTER", -1), 0);
    ASSERT_NE(session->Leader(), nullptr);
    EXPECT_NE(session->Leader(), oldLeader);
    EXPECT_NE(session->Flock(), oldFlock);
    EXPECT_EQ(session->Flock()->FollowerCount(), 4);
    h.Step();
    EXPECT_EQ(eng::FindObjectsOfType<LeaderController>().size(), 1u) << "the old leader is gone";
}

TEST_F(TrailSessionTest, ACoinOnTheRouteIsCollectedByTheSheepThatHopsThroughIt) {
    StartAndWaitForTheFlocksTurn();
    FlockController* flock = session->Flock();
    Cell first = session->Leader()->RecentJumpHistory()[1];
    eng::GameObject* coinTemplate = session->Leader()->CoinPrefab.get();
    ASSERT_NE(coinTemplate, nullptr);
    eng::GameObject* coin = eng::Instantiate(*coinTemplate, EnvironmentUnitToRealWorldConverter::ConvertBoardToRealWorldPos(first),
                                             eng::Quaternion::identity());
    coin->SetActive(true);
    // A few frames with the coin in place and no sheep on it show that it is not collected by
    // itself. The balance is read after them, so the difference comes from the hop alone.
    h.Step(3);
    int before = CoinManager::Instance->Coins();
    EXPECT_TRUE(coin->activeSelf()) << "no sheep there yet";
    flock->MoveInDirection(first - flock->Followers()[0]->crrPosition);
    // Long enough for the hop and for the coin's flight, after which the coin is inactive.
    h.RunFor(1.0f);
    EXPECT_EQ(CoinManager::Instance->Coins(), before + 1) << "one coin, however many sheep pass";
    EXPECT_EQ(PlayerPrefs::GetInt("GameCoins"), before + 1);
    EXPECT_FALSE(coin->activeSelf()) << "flown up and put aside";
}

// The panel is checked on both sides of the one-second delay, at 0.9 s and at 1.1 s.
TEST_F(TrailSessionTest, TheGameOverPanelComesASecondAfterTheEndAndHomeLeavesForTheCatGame) {
    auto* ui = eng::GameObject::Find("Canvas")->GetComponent<UIManager>();
    ASSERT_NE(ui, nullptr);
    StartAndWaitForTheFlocksTurn();
    game->GameOver();
    h.RunFor(0.9f);
    EXPECT_FALSE(ui->gameOverUI->activeSelf());
    h.RunFor(0.2f);
    EXPECT_TRUE(ui->gameOverUI->activeSelf());
    // Shows that the service exists before home is pressed, so that the null afterwards means it
    // was removed.
    ASSERT_NE(ScoreManager::Instance, nullptr);
    ui->homeButton->onClick.Raise();
    // The scene change and the removal of the services take frames, so they are checked after two
    // steps.
    h.Step(2);
    EXPECT_EQ(h.activeSceneName(), "MainScene");
    EXPECT_EQ(ScoreManager::Instance, nullptr) << "the mini-game's long-lived services are gone";
    EXPECT_EQ(CoinManager::Instance, nullptr);
    EXPECT_EQ(CharacterManager::Instance, nullptr);
    EXPECT_EQ(SoundManager::Instance, nullptr);
}

}  // namespace
}  // namespace Brooktail::test
