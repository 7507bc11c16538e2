#include <gtest/gtest.h>

#include <vector>

#include "engine/io/PlayerPrefs.h"
#include "engine/render/MeshFilter.h"
#include "minigames/hopsy/characters/CharacterContainer.h"
#include "minigames/hopsy/characters/CharacterManager.h"
#include "minigames/hopsy/characters/ScrollviewSnap.h"
#include "minigames/hopsy/player/PlayerController.h"
#include "minigames/hopsy/services/StoredKeys.h"
#include "minigames/hopsy/views/CharacterViewController.h"
#include "tests/minigames/hopsy/HopsyScenes.h"

namespace Tidewell::test {
namespace {

using eng::PlayerPrefs;
constexpr const char* kPanel = "HopsyViews/Character";

class CharactersTest : public HopsyScenes {
protected:
    CharacterContainer& Container() { return *Services().CharacterContainer(); }
    CharacterViewController& View() { return Get<CharacterViewController>(kPanel); }
    CharacterInforController* Shown3D() {
        for (auto& c : CharacterManager::Instance->listCharacterInforControl)
            if (c && c->gameObject().activeSelf()) return c.get();
        return nullptr;
    }
    void Pick(const std::string& name) {
        for (auto* child : Object(std::string(kPanel) + "/List/Content").transform().children())
            if (auto* item = child->gameObject().GetComponent<CharacterItemController>(); item && item->charName == name)
                child->gameObject().GetComponent<eng::Button>()->Press();
        h.Step();
    }
};

TEST_F(CharactersTest, AFreshInstallUnlocksTheFreeCharactersAndSelectsTheFirst) {
    Open("Hopsy_Character");
    const auto& characters = Container().CharacterInforControllers();
    ASSERT_GE(characters.size(), 6u);
    int free = 0, priced = 0;
    for (const auto& c : characters) {
        EXPECT_EQ(PlayerPrefs::GetInt(c->CharacterName(), -1), c->CharacterPrice() == 0 ? 1 : 0) << c->CharacterName();
        (c->CharacterPrice() == 0 ? free : priced) += 1;
    }
    EXPECT_GT(free, 0);
    EXPECT_GT(priced, 0);
    EXPECT_EQ(Container().SelectedCharacterIndex(), 0);
    ASSERT_NE(Shown3D(), nullptr);
    EXPECT_EQ(Shown3D()->SequenceNumber(), 0);
    EXPECT_TRUE(Shown(std::string(kPanel) + "/SelectButton"));
    EXPECT_FALSE(Shown(std::string(kPanel) + "/UnlockButton"));
    EXPECT_EQ(View().dicCharacterItemControl.size(), characters.size());
}

TEST_F(CharactersTest, AStoredIndexBeyondTheListShowsTheLastCharacterEverywhere) {
    PlayerPrefs::SetInt(StoredKeys::SELECTED_CHARACTER_PPK, 42);
    Open("Hopsy_Character");
    CharacterInforController* last = Container().CharacterInforControllers().back().get();
    ASSERT_NE(Shown3D(), nullptr);
    EXPECT_EQ(Shown3D()->CharacterName(), last->CharacterName());

    Press(std::string(kPanel) + "/TopBar/BackButton");
    ASSERT_TRUE(ArriveAt("Hopsy_Home"));
    h.Step();
    EXPECT_EQ(Get<eng::MeshFilter>("Showcase").sharedMesh, last->GetMeshFilter(0)->sharedMesh);

    Press("HopsyViews/Home/SafeArea/PlayButton");
    ASSERT_TRUE(ArriveAt("Hopsy_Ingame"));
    h.Step();
    EXPECT_EQ(PlayerController::Instance->meshFilter->sharedMesh, last->GetMeshFilter(0)->sharedMesh);
}

TEST_F(CharactersTest, AnUnaffordableCharacterOffersNeitherButtonAndBuyingCountsThePriceOff) {
    PlayerPrefs::SetInt("GameCoins", 90);
    Open("Hopsy_Character");
    CharacterInforController* priced = nullptr;
    for (const auto& c : Container().CharacterInforControllers())
        if (c->CharacterPrice() == 100) priced = c.get();
    ASSERT_NE(priced, nullptr) << "a character priced 100";
    Pick(priced->CharacterName());
    EXPECT_EQ(Shown3D()->CharacterName(), priced->CharacterName());
    EXPECT_FALSE(Shown(std::string(kPanel) + "/SelectButton"));
    EXPECT_FALSE(Shown(std::string(kPanel) + "/UnlockButton"));

    PlayerPrefs::SetInt("GameCoins", 100);
    Pick(priced->CharacterName());
    ASSERT_TRUE(Shown(std::string(kPanel) + "/UnlockButton"));
    EXPECT_EQ(TextOf(std::string(kPanel) + "/UnlockButton/Price"), "100");

    Press(std::string(kPanel) + "/UnlockButton");
    EXPECT_TRUE(priced->IsUnlocked()) << "unlocked at once";
    EXPECT_TRUE(Shown(std::string(kPanel) + "/SelectButton"));
    EXPECT_FALSE(Shown(std::string(kPanel) + "/UnlockButton"));
    h.RunFor(0.15f);
    EXPECT_EQ(Wallet(), 100) << "the count-down waits 0.2 s";
    h.RunFor(0.3f);
    EXPECT_GT(Wallet(), 0);
    EXPECT_LT(Wallet(), 100);
    h.RunFor(0.4f);
    EXPECT_EQ(Wallet(), 0);

    Press(std::string(kPanel) + "/SelectButton");
    EXPECT_EQ(Container().SelectedCharacterIndex(), Shown3D()->SequenceNumber());
    ASSERT_TRUE(ArriveAt("Hopsy_Home"));
    h.Step();
    EXPECT_EQ(Get<eng::MeshFilter>("Showcase").sharedMesh, priced->GetMeshFilter(0)->sharedMesh);
}

TEST_F(CharactersTest, CoinsStillCountingDownCannotBuyASecondCharacter) {
    PlayerPrefs::SetInt("GameCoins", 150);
    Open("Hopsy_Character");
    std::vector<CharacterInforController*> priced;
    for (const auto& c : Container().CharacterInforControllers())
        if (c->CharacterPrice() == 100 || c->CharacterPrice() == 150) priced.push_back(c.get());
    ASSERT_EQ(priced.size(), 2u);
    Pick(priced[0]->CharacterName());
    Press(std::string(kPanel) + "/UnlockButton");
    Pick(priced[1]->CharacterName());  // at once: the wallet still reads 150
    EXPECT_FALSE(Shown(std::string(kPanel) + "/UnlockButton")) << "only 50 coins are left to spend";
    View().UnlockBtn();
    EXPECT_FALSE(priced[1]->IsUnlocked());
    h.RunFor(1.0f);
    EXPECT_EQ(Wallet(), 50);
}

TEST(ScrollviewSnapTest, AnEndedDragSnapsToTheNearestEntryWithinTheList) {
    struct Case {
        float x;
        int entry;
    } cases[] = {{0, 0}, {-60, 0}, {-67, 0}, {-68, 1}, {-134, 1}, {-400, 3}, {-5000, 7}, {300, 0}};
    for (const Case& c : cases) EXPECT_EQ(ScrollviewSnap::SnapIndex(c.x, 134, 8), c.entry) << c.x;
    EXPECT_EQ(ScrollviewSnap::SnapIndex(-201, 134, 8), 2) << "1.5 steps rounds to the even entry";
}

}  // namespace
}  // namespace Tidewell::test
