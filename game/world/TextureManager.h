#pragma once
// The room's restyle menu, one per scene: three buttons (cycle the texture, cycle the colour,
// switch the light) of which only the one of the object pressed last is shown, that object's
// changers, and one running index shared by textures and colours of every object.
//
//   Update         a press on an object (not on the menus): every changer of it receives it
//   NextTexture / NextColor   itemID + 1, back to 0 past the current object's last entry; shown
//                  and stored; nothing without a current changer or with an empty list
//   ToggleLight    the current lamp on or off
//   HideAllButton  (the stick, the walk menus) every button away, only while one is shown
//   ToggleObject   flips whether an object of the scene is active
#include <cstdint>
#include <string>

#include "engine/scene/GameObject.h"
#include "game/movement/SelectionButtons.h"

namespace cat {

class TextureChanger;
class ColorChanger;
class LightChanger;

class TextureManager : public SelectionButtons {
    PAW_COMPONENT(TextureManager)
    eng::Ref<TextureChanger> currentTextureChanger;
    eng::Ref<ColorChanger> currentColorChanger;
    eng::Ref<LightChanger> currentLightChanger;
    int32_t itemID = 0;
    eng::Ref<eng::GameObject> textureButton;
    eng::Ref<eng::GameObject> colorButton;
    eng::Ref<eng::GameObject> lightButton;
    bool IsShow = false;

    void VisitFields(eng::FieldVisitor& f) override;
    static void RegisterActions();

    void HideAllButton() override;
    void NextTexture();
    void NextColor();
    void ToggleLight();
    void ToggleObject(eng::GameObject* target);
    // The same for a button: the object at that path in the scene, active or not.
    void ToggleObjectAt(const std::string& path);

    // A changer of the pressed object makes itself current and shows its button.
    void Select(TextureChanger& changer);
    void Select(ColorChanger& changer);
    void Select(LightChanger& changer);
    // What a press at a screen point does: the changers of the object seen there receive it.
    // False when no object with changers is there.
    bool PressAt(const eng::Vector2& screenPoint);

protected:
    void Update() override;

private:
    void ShowOnly(const eng::Ref<eng::GameObject>& button);
    // One past the current index, or 0 past lastIndex.
    int32_t NextIndex(int32_t lastIndex);
};

}  // namespace cat
