// The cat game and both mini-games change one balance: a coin earned in one is there in the others.
#include <gtest/gtest.h>

#include <climits>

#include "engine/io/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "game/startup/PlayerPrefsKey.h"
#include "minigames/hopsy/services/CoinManager.h"
#include "minigames/trail/TrailComponents.h"
#include "minigames/trail/services/CoinManager.h"
#include "tests/support/GameHarness.h"

namespace {

TEST(SharedWallet, TheCatGameAndBothMiniGamesShareOneBalance) {
    eng::test::GameHarness h;
    Brooktail::RegisterTrailComponents();
    auto* trail = h.Create("TrailServices")->AddComponent<Brooktail::CoinManager>();
    auto* hopsy = h.Create("HopsyServices")->AddComponent<Tidewell::CoinManager>();
    hopsy->initialCoins = 200;
    h.Step();

    cat::PlayerPrefsKey::AddGameCoins(10);  // a reward in the cat game
    EXPECT_EQ(hopsy->TotalCoins(), 210);
    hopsy->AddTotalCoins(5);
    trail->Reset();
    EXPECT_EQ(trail->Coins(), 215) << "the trail opens on the balance the others left";
    trail->AddCoins(1);
    EXPECT_EQ(cat::PlayerPrefsKey::GetGameCoins(), 216);
    EXPECT_EQ(hopsy->TotalCoins(), 216);

    hopsy->RemoveTotalCoins(1000);  // a price above the balance empties it, for everyone
    EXPECT_EQ(cat::PlayerPrefsKey::GetGameCoins(), 0);
    trail->RemoveCoins(1);
    EXPECT_EQ(trail->Coins(), 0);

    hopsy->SetTotalCoins(INT_MAX);
    trail->AddCoins(1);
    EXPECT_EQ(trail->Coins(), INT_MAX) << "the trail saturates like the others instead of wrapping";
    cat::PlayerPrefsKey::AddGameCoins(1);
    EXPECT_EQ(hopsy->TotalCoins(), INT_MAX);
}

}  // namespace
