#include "game/world/TextureManager.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiActions.h"
#include "game/startup/PlayerPrefsKey.h"
#include "game/world/ColorChanger.h"
#include "game/world/LightChanger.h"
#include "game/world/TextureChanger.h"

namespace cat {

namespace {
constexpr float kRayLength = 800;

// The object that carries changers at or above the one hit: furniture is built of parts.
eng::GameObject* ChangeableAt(eng::GameObject& hit) {
    for (eng::Transform* t = &hit.transform(); t; t = t->parent())
        if (t->gameObject().GetComponent<ObjectChanger>()) return &t->gameObject();
    return nullptr;
}
}  // namespace

void TextureManager::VisitFields(eng::FieldVisitor& f) {
    f("currentTextureChanger", currentTextureChanger);
    f("currentColorChanger", currentColorChanger);
    f("currentLightChanger", currentLightChanger);
    f("itemID", itemID);
    f("textureButton", textureButton);
    f("colorButton", colorButton);
    f("lightButton", lightButton);
    f("IsShow", IsShow);
}

void TextureManager::RegisterActions() {
    eng::UiActions::Register<TextureManager>("HideAllButton", &TextureManager::HideAllButton);
    eng::UiActions::Register<TextureManager>("NextTexture", &TextureManager::NextTexture);
    eng::UiActions::Register<TextureManager>("NextColor", &TextureManager::NextColor);
    eng::UiActions::Register<TextureManager>("ToggleLight", &TextureManager::ToggleLight);
    eng::UiActions::Register<TextureManager>("ToggleObject", &TextureManager::ToggleObjectAt);
}

// ---- presses on the room ----

void TextureManager::Update() {
    if (!eng::Input::GetMouseButtonDown(0) || PlayerPrefsKey::IsMouseOverUGUI()) return;
    const eng::Vector3 pointer = eng::Input::mousePosition();
    PressAt({pointer.x, pointer.y});
}

bool TextureManager::PressAt(const eng::Vector2& screenPoint) {
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return false;
    eng::RaycastHit hit;
    if (!eng::Physics::Raycast(camera->ScreenPointToRay(eng::Vector3{screenPoint.x, screenPoint.y, 0}), hit, kRayLength) ||
        !hit.collider)
        return false;
    eng::GameObject* target = ChangeableAt(hit.collider->gameObject());
    if (!target) return false;
    for (ObjectChanger* changer : target->GetComponents<ObjectChanger>())
        if (changer->isActiveAndEnabled()) changer->OnPress();
    return true;
}

void TextureManager::Select(TextureChanger& changer) {
    currentTextureChanger = &changer;
    ShowOnly(textureButton);
}

void TextureManager::Select(ColorChanger& changer) {
    currentColorChanger = &changer;
    ShowOnly(colorButton);
}

void TextureManager::Select(LightChanger& changer) {
    currentLightChanger = &changer;
    ShowOnly(lightButton);
}

void TextureManager::ShowOnly(const eng::Ref<eng::GameObject>& button) {
    for (const auto* each : {&textureButton, &colorButton, &lightButton})
        if (*each) (*each)->SetActive(each->get() == button.get());
    IsShow = true;
}

void TextureManager::HideAllButton() {
    if (!IsShow) return;
    IsShow = false;
    for (const auto* each : {&textureButton, &colorButton, &lightButton})
        if (*each && (*each)->activeSelf()) (*each)->SetActive(false);
}

// ---- the buttons ----

int32_t TextureManager::NextIndex(int32_t lastIndex) {
    itemID += 1;
    if (itemID > lastIndex) itemID = 0;
    return itemID;
}

void TextureManager::NextTexture() {
    // An object without textures keeps its look, and the running index stays where it is.
    if (!currentTextureChanger || currentTextureChanger->textures.empty()) return;
    currentTextureChanger->UpdateTexture(NextIndex(currentTextureChanger->LastIndex()));
}

void TextureManager::NextColor() {
    if (!currentColorChanger || currentColorChanger->colors.empty()) return;
    currentColorChanger->UpdateColor(NextIndex(currentColorChanger->LastIndex()));
}

void TextureManager::ToggleLight() {
    if (currentLightChanger) currentLightChanger->UpdateLight();
}

void TextureManager::ToggleObject(eng::GameObject* target) {
    if (target) target->SetActive(!target->activeSelf());
}

void TextureManager::ToggleObjectAt(const std::string& path) {
    for (auto& object : eng::SceneManager::GetActiveScene().objects())
        if (!object->IsDestroyRequested() && object->transform().Path() == path) return ToggleObject(object.get());
    eng::Log::Warning("TextureManager: no object \"" + path + "\" to switch");
}

}  // namespace cat
