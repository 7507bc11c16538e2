// The indoor room's restyling on the real scene: presses on furniture and lamps, the one button
// each shows, the running index, what is stored and what a restart of the scene shows again.
#include <gtest/gtest.h>

#include "engine/input/InputService.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/scene/Transform.h"
#include "game/GameComponents.h"
#include "game/menus/UIWalkScene.h"
#include "game/menus/UIWalkSceneOld.h"
#include "game/movement/PlayerMove.h"
#include "game/world/ColorChanger.h"
#include "game/world/LightChanger.h"
#include "game/world/TextureChanger.h"
#include "game/world/TextureManager.h"
#include "tests/support/GameHarness.h"

namespace cat::test {
namespace {

using eng::PlayerPrefs;

class RestyleTest : public ::testing::Test {
protected:
    RestyleTest() {
        RegisterGameComponents();
        Enter();
    }
    // Loads the room (again: a restart of the scene on the same store) and lets it settle.
    void Enter() {
        h.LoadScene("InDoorScene");
        h.RunFor(1.5f);
        manager = eng::FindObjectOfType<TextureManager>();
    }
    template <class T>
    T& On(const std::string& path) {
        eng::GameObject* object = eng::GameObject::Find(path);
        EXPECT_NE(object, nullptr) << path;
        T* found = object ? object->GetComponent<T>() : nullptr;
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    TextureChanger& Sofa() { return On<TextureChanger>("Room/Sofa"); }
    TextureChanger& Rug() { return On<TextureChanger>("Room/Rug"); }
    TextureChanger& Table() { return On<TextureChanger>("Room/Table"); }
    ColorChanger& Curtains() { return On<ColorChanger>("Room/Curtains"); }
    LightChanger& FloorLamp() { return On<LightChanger>("Room/FloorLamp"); }
    eng::Material& Slot(const std::string& rendererPath) { return *On<eng::MeshRenderer>(rendererPath).sharedMaterials[0]; }
    std::string TextureOn(const std::string& rendererPath) {
        auto texture = Slot(rendererPath).mainTexture;
        return texture ? texture->assetPath() : "";
    }
    bool Shown(const eng::Ref<eng::GameObject>& button) { return button && button->activeSelf(); }
    // Presses where the object is seen, as a finger on the screen does.
    void PressOn(const std::string& path) {
        eng::Vector3 at = eng::Camera::main()->WorldToScreenPoint(eng::GameObject::Find(path)->transform().position());
        auto& input = h.app().Service<eng::InputService>();
        input.TouchDown(0, {at.x, at.y});
        h.Step();
        input.TouchUp(0, {at.x, at.y});
        h.Step();
    }

    eng::test::GameHarness h;
    TextureManager* manager = nullptr;
};

TEST_F(RestyleTest, AFreshRoomKeepsItsAuthoredLookWithTheLampsDarkAndNoButtonShown) {
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(TextureOn("Room/Sofa/SofaSeat"), "textures/room/SofaVelvet.png");
    EXPECT_EQ(TextureOn("Room/Rug"), "textures/room/RugRings.png");
    EXPECT_EQ(TextureOn("Room/Table/TableTop"), "textures/room/WoodOak.png");
    EXPECT_FALSE(FloorLamp().targetLight->enabled());
    EXPECT_FALSE(On<LightChanger>("Room/SideLamp").targetLight->enabled());
    EXPECT_FALSE(manager->IsShow);
    EXPECT_FALSE(Shown(manager->textureButton) || Shown(manager->colorButton) || Shown(manager->lightButton));
    EXPECT_FALSE(PlayerPrefs::HasKey("TextureFirst1"));
}

TEST_F(RestyleTest, APressOnEachKindOfObjectShowsOnlyItsButtonAndKeepsTheOtherSelections) {
    PressOn("Room/Sofa/SofaSeat");
    EXPECT_TRUE(manager->IsShow);
    EXPECT_TRUE(Shown(manager->textureButton));
    EXPECT_FALSE(Shown(manager->colorButton) || Shown(manager->lightButton));
    EXPECT_EQ(manager->currentTextureChanger.get(), &Sofa());

    PressOn("Room/Curtains/CurtainLeft");
    EXPECT_TRUE(Shown(manager->colorButton));
    EXPECT_FALSE(Shown(manager->textureButton) || Shown(manager->lightButton));
    EXPECT_EQ(manager->currentColorChanger.get(), &Curtains());
    EXPECT_EQ(manager->currentTextureChanger.get(), &Sofa()) << "an object without textures leaves that selection";

    PressOn("Room/FloorLamp/Shade");
    EXPECT_TRUE(Shown(manager->lightButton));
    EXPECT_FALSE(Shown(manager->textureButton) || Shown(manager->colorButton));
    EXPECT_EQ(manager->currentLightChanger.get(), &FloorLamp());
}

TEST_F(RestyleTest, TwoPressesStoreTheSecondTextureAndARestartShowsIt) {
    Sofa().OnPress();
    manager->NextTexture();
    manager->NextTexture();
    EXPECT_EQ(PlayerPrefs::GetInt("Texture1"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("TextureFirst1"), 3);
    for (const char* part : {"SofaSeat", "SofaBack", "SofaArmLeft", "SofaArmRight"})
        EXPECT_EQ(TextureOn(std::string("Room/Sofa/") + part), "textures/room/SofaTartan.png") << part;

    Enter();
    EXPECT_EQ(TextureOn("Room/Sofa/SofaBack"), "textures/room/SofaTartan.png");
    EXPECT_EQ(manager->itemID, 0) << "the running index lives as long as the scene";
    EXPECT_EQ(TextureOn("Room/Table/TableTop"), "textures/room/WoodOak.png");
}

TEST_F(RestyleTest, TheRunningIndexCarriesOverToTheNextObjectAndWrapsPastItsLastEntry) {
    Sofa().OnPress();
    for (int i = 0; i < 4; ++i) manager->NextTexture();  // the sofa's five fabrics: index 4
    ASSERT_EQ(manager->itemID, 4);
    Rug().OnPress();  // three patterns: 5 is past the last, so 0
    manager->NextTexture();
    EXPECT_EQ(manager->itemID, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Texture2"), 0);
    manager->NextTexture();
    Table().OnPress();  // four woods: on from 1 to 2
    manager->NextTexture();
    EXPECT_EQ(PlayerPrefs::GetInt("Texture3"), 2);
    EXPECT_EQ(TextureOn("Room/Table/TableLegC"), "textures/room/WoodBirch.png");
    Curtains().OnPress();  // colours share the same index
    manager->NextColor();
    EXPECT_EQ(PlayerPrefs::GetInt("Color4"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("ColorFirst4"), 3);
    EXPECT_EQ(Slot("Room/Curtains/Pelmet").color, Curtains().colors[3]);
}

TEST_F(RestyleTest, EachObjectChangesItsOwnMaterialCopy) {
    // The side table is drawn with the table's material asset but is not the table.
    const auto asset = Slot("Room/SideTable").mainTexture;
    Table().OnPress();
    manager->NextTexture();
    EXPECT_EQ(TextureOn("Room/Table/TableTop"), "textures/room/WoodWalnut.png");
    EXPECT_EQ(Slot("Room/SideTable").mainTexture, asset);
    EXPECT_EQ(TextureOn("Room/SideTable"), "textures/room/WoodOak.png");
}

TEST_F(RestyleTest, ALampSwitchedOnStaysOnAfterARestartAndSwitchingItOffIsStoredToo) {
    FloorLamp().OnPress();
    manager->ToggleLight();
    EXPECT_TRUE(FloorLamp().targetLight->enabled());
    EXPECT_EQ(PlayerPrefs::GetInt("Light5"), 1);
    Enter();
    EXPECT_TRUE(FloorLamp().targetLight->enabled());
    EXPECT_FALSE(On<LightChanger>("Room/SideLamp").targetLight->enabled());
    FloorLamp().OnPress();
    manager->ToggleLight();
    EXPECT_EQ(PlayerPrefs::GetInt("Light5", 7), 0);
    Enter();
    EXPECT_FALSE(FloorLamp().targetLight->enabled());
}

// Stored choices the lists no longer hold, and lists with nothing in them: the object keeps its look.
TEST_F(RestyleTest, AStoredIndexOutsideTheListKeepsTheAuthoredLook) {
    struct Case { int index; const char* why; };
    for (Case c : {Case{5, "one past the sofa's five fabrics"}, Case{40, "far past"}, Case{-1, "below zero"}}) {
        PlayerPrefs::SetInt("TextureFirst1", 3);
        PlayerPrefs::SetInt("Texture1", c.index);
        PlayerPrefs::SetInt("ColorFirst4", 3);
        PlayerPrefs::SetInt("Color4", c.index);
        Enter();
        EXPECT_EQ(TextureOn("Room/Sofa/SofaSeat"), "textures/room/SofaVelvet.png") << c.why;
        EXPECT_EQ(Slot("Room/Curtains/CurtainLeft").color, Curtains().colors[0]) << c.why;
    }
}

TEST_F(RestyleTest, APressOnAnObjectWithAnEmptyListChangesNothing) {
    Sofa().OnPress();
    manager->NextTexture();
    ASSERT_EQ(manager->itemID, 1);
    Sofa().textures.clear();
    Curtains().colors.clear();
    Curtains().OnPress();
    manager->NextTexture();
    manager->NextColor();
    EXPECT_EQ(manager->itemID, 1);
    EXPECT_EQ(TextureOn("Room/Sofa/SofaSeat"), "textures/room/SofaStripes.png");
    EXPECT_EQ(Slot("Room/Curtains/CurtainLeft").color, eng::Color(0.36f, 0.58f, 0.55f, 1));
    EXPECT_FALSE(PlayerPrefs::HasKey("Color4"));
}

TEST_F(RestyleTest, TheButtonsDoNothingWithoutASelection) {
    manager->NextTexture();
    manager->NextColor();
    manager->ToggleLight();
    EXPECT_EQ(manager->itemID, 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("Texture1") || PlayerPrefs::HasKey("Color4") || PlayerPrefs::HasKey("Light5"));
}

TEST_F(RestyleTest, MovingTheStickHidesTheButtonButKeepsTheSelection) {
    Sofa().OnPress();
    auto& input = h.app().Service<eng::InputService>();
    input.SetVirtualStick({0, 1});
    h.Step(3);
    input.SetVirtualStick({0, 0});
    EXPECT_FALSE(manager->IsShow);
    EXPECT_FALSE(Shown(manager->textureButton));
    EXPECT_EQ(manager->currentTextureChanger.get(), &Sofa());
    EXPECT_EQ(eng::FindObjectOfType<PlayerMove>()->SelectManager.get(), manager);
}

TEST_F(RestyleTest, HideAllButtonWithNothingShownChangesNothing) {
    // A button a designer left on stays on: only what the menu showed is put away.
    manager->lightButton->SetActive(true);
    manager->HideAllButton();
    EXPECT_TRUE(Shown(manager->lightButton));
    EXPECT_FALSE(manager->IsShow);
}

TEST_F(RestyleTest, TheWalkMenusPutTheButtonAwayBeforeTheirOwnActions) {
    UIWalkSceneOld* menu = UIWalkSceneOld::Instance.get();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->SelectManager.get(), manager);
    using Action = void (*)(UIWalkSceneOld&);
    for (Action act : {Action{[](UIWalkSceneOld& m) { m.JumpPress(true); }},
                       Action{[](UIWalkSceneOld& m) { m.JumpPress(false); }},
                       Action{[](UIWalkSceneOld& m) { m.StartLaserLine(); }},
                       Action{[](UIWalkSceneOld& m) { m.ScratchingClick(); }}}) {
        Rug().OnPress();
        ASSERT_TRUE(Shown(manager->textureButton));
        act(*menu);
        EXPECT_FALSE(manager->IsShow);
        EXPECT_FALSE(Shown(manager->textureButton));
        menu->EndLaserLine();
    }
}

TEST_F(RestyleTest, ToggleObjectFlipsWhetherAnObjectIsActiveEvenWhenItIsOff) {
    eng::GameObject* rug = eng::GameObject::Find("Room/Rug");
    manager->ToggleObject(rug);
    EXPECT_FALSE(rug->activeSelf());
    manager->ToggleObjectAt("Room/Rug");
    EXPECT_TRUE(rug->activeSelf());
    manager->ToggleObject(nullptr);
}

}  // namespace
}  // namespace cat::test
