#include "minigames/hopsy/characters/CharacterItemController.h"

#include "engine/io/PlayerPrefs.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Transform.h"
#include "minigames/hopsy/characters/CharacterManager.h"

namespace Tidewell {

namespace {
const eng::Color kChosenFrame(1, 1, 1, 1);
const eng::Color kOtherFrame(0, 1, 0, 1);
}  // namespace

void CharacterItemController::VisitFields(eng::FieldVisitor& f) {
    f("characterItemRoundImg", characterItemRoundImg);
    f("characterImg", characterImg);
    f("blackPanelTrans", blackPanelTrans);
    f("charName", charName);
}

void CharacterItemController::OnSetup(const std::string& characterName) {
    charName = characterName;
    if (characterItemRoundImg) characterItemRoundImg->color = kChosenFrame;
    if (characterImg) characterImg->sprite = eng::Assets::Load<eng::Texture2D>(kPictureFolder + characterName + ".png");
    HandleLockPanel();
}

// Behind the picture when unlocked (first among its siblings), in front of it when locked.
void CharacterItemController::HandleLockPanel() {
    if (!blackPanelTrans) return;
    if (eng::PlayerPrefs::GetInt(charName, 0) != 0)
        blackPanelTrans->SetSiblingIndex(0);
    else
        blackPanelTrans->SetAsLastSibling();
}

void CharacterItemController::OnClick() {
    if (CharacterManager::Instance) CharacterManager::Instance->OnSelectedCharacter(charName);
}

void CharacterItemController::OnSelect() {
    if (characterItemRoundImg) characterItemRoundImg->color = kChosenFrame;
}

void CharacterItemController::OnDeselect() {
    if (characterItemRoundImg) characterItemRoundImg->color = kOtherFrame;
}

}  // namespace Tidewell
