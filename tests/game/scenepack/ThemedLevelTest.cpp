// The themed level's manager and doors: the level's own list of scenes, the one manager that
// stays with the cat and goes when the cat leaves, and the return point a village door stores.
#include <gtest/gtest.h>

#include <string>

#include "engine/io/BuildSettings.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/GameComponents.h"
#include "game/scenepack/Door_SceneChange.h"
#include "game/scenepack/GameManager.h"
#include "game/scenepack/ScenePackList.h"
#include "tests/support/GameHarness.h"

namespace cat::scenepack::test {
namespace {

using eng::Vector3;

TEST(ScenePackList, IndexesAreThePositionsInTheLevelsOwnList) {
    eng::test::GameHarness h;
    EXPECT_EQ(ScenePackList::IndexOf("ThemedLevel"), 0);
    EXPECT_EQ(ScenePackList::IndexOf("Village"), 1);
    EXPECT_EQ(ScenePackList::IndexOf("Temple"), 4);
    EXPECT_EQ(ScenePackList::NameAt(2), "Houses");
    EXPECT_EQ(ScenePackList::IndexOf("MainScene"), -1) << "the cat game's scenes are not the level's";
    EXPECT_EQ(ScenePackList::NameAt(5), "");
    std::string error;
    ASSERT_TRUE(eng::BuildSettings::Override(ScenePackList::kSetting, "Gate,  Yard ,", error)) << error;
    EXPECT_EQ(ScenePackList::IndexOf("Yard"), 1);
    EXPECT_EQ(ScenePackList::Names().size(), 2u);
}

TEST(ThemedLevel, OneManagerLoadsTheVillagePlacesTheCatAndGoesWhenTheCatLeaves) {
    eng::test::GameHarness h;
    RegisterGameComponents();
    h.LoadScene("ThemedLevel");
    ASSERT_TRUE(h.RunUntil([&] { return h.activeSceneName() == "Village"; }, 2));
    h.Step();
    ASSERT_TRUE(GameManager::Instance);
    GameManager* first = GameManager::Instance.get();
    EXPECT_EQ(first->lastLevel, ScenePackList::Village);
    EXPECT_FALSE(first->firstSpawn);
    auto* spawn = eng::GameObject::FindWithTag("Spawn");
    ASSERT_NE(spawn, nullptr);
    EXPECT_EQ(eng::GameObject::FindWithTag("Animal")->transform().position(), spawn->transform().position());

    h.Create("Another")->AddComponent<GameManager>();  // a second copy gives way at once
    h.Step();
    EXPECT_EQ(GameManager::Instance.get(), first);
    EXPECT_EQ(eng::GameObject::Find("Another"), nullptr);

    eng::SceneManager::LoadScene("OutScene");
    ASSERT_TRUE(h.RunUntil([&] { return h.activeSceneName() == "OutScene"; }, 2));
    h.Step();
    EXPECT_FALSE(GameManager::Instance) << "out of the level, the manager is gone";
}

// A door, a cat moved into its threshold, and a manager that has not started (so that it loads
// nothing), told which level the cat comes from.
struct Doorway {
    eng::test::GameHarness h;
    GameManager* manager = nullptr;
    eng::GameObject* cat = nullptr;

    explicit Doorway(int lastLevel) {
        RegisterGameComponents();
        auto* holder = h.Create("Manager");
        holder->SetActive(false);
        manager = holder->AddComponent<GameManager>();
        manager->lastLevel = lastLevel;
        manager->LastDoor = Vector3{7, 0, 7};
        auto* door = h.Create("Door");
        door->transform().position(Vector3{2, 0, 0});
        door->transform().localEulerAngles(Vector3{0, 90, 0});  // facing +x
        door->AddComponent<eng::BoxCollider>()->isTrigger = true;
        auto* change = door->AddComponent<Door_SceneChange>();
        change->gameManager = manager;
        change->level_id = ScenePackList::Houses;
        change->HouseType = HouseTypesEnum::SmallHouse;
        cat = h.Create("Cat");
        cat->tag("Animal");
        cat->transform().position(Vector3{6, 0.4f, 0});
        cat->AddComponent<eng::Rigidbody>()->useGravity = false;
        cat->AddComponent<eng::CapsuleCollider>();
        h.Step(2);
        cat->transform().position(Vector3{2, 0.4f, 0});  // into the threshold
        h.Step(3);
    }
};

TEST(ThemedLevel, AVillageDoorStoresTheReturnPointInFrontOfItself) {
    Doorway d(ScenePackList::Village);
    EXPECT_NEAR(d.manager->LastDoor.x, 4, 1e-4);
    EXPECT_NEAR(d.manager->LastDoor.y, 0.4f, 0.05f) << "at the cat's height";
    EXPECT_NEAR(d.manager->LastDoor.z, 0, 1e-4);
    EXPECT_NEAR(d.manager->PlayerRotation.eulerAngles().y, 90, 1e-3);
    EXPECT_EQ(d.manager->HouseTypeTarget, HouseTypesEnum::SmallHouse);
}

TEST(ThemedLevel, ADoorEnteredFromAnotherLevelKeepsTheReturnPoint) {
    Doorway d(ScenePackList::Pyramid);
    EXPECT_EQ(d.manager->LastDoor, (Vector3{7, 0, 7}));
    EXPECT_EQ(d.manager->HouseTypeTarget, HouseTypesEnum::BigHouse);
}

}  // namespace
}  // namespace cat::scenepack::test
