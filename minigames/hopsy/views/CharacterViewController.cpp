#include "minigames/hopsy/views/CharacterViewController.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "minigames/hopsy/characters/CharacterInforController.h"
#include "minigames/hopsy/services/ServicesManager.h"
#include "minigames/hopsy/views/ViewManager.h"

namespace Tidewell {

namespace {
int WalletCoins() {
    return ServicesManager::Instance && ServicesManager::Instance->CoinManager() ? ServicesManager::Instance->CoinManager()->TotalCoins()
                                                                                 : 0;
}

// The wallet once the purchases still counting down have been taken off: what prices are held
// against, so that two quick purchases never spend the same coins.
int SpendableCoins() {
    RewardCoinManager* rewards = ServicesManager::Instance ? ServicesManager::Instance->RewardCoinManager() : nullptr;
    return WalletCoins() + (rewards ? std::min(0, rewards->PendingTotalCoins()) : 0);
}
}  // namespace

void CharacterViewController::VisitFields(eng::FieldVisitor& f) {
    f("topBarTrans", topBarTrans);
    f("totalCoinsTxt", totalCoinsTxt);
    f("characterItemScroll", characterItemScroll);
    f("unlockBtn", unlockBtn);
    f("unlockPriceTxt", unlockPriceTxt);
    f("selectBtn", selectBtn);
    f("characterItemPrefab", characterItemPrefab);
    f("currentCharControl", currentCharControl);
}

void CharacterViewController::OnShow() {
    if (topBarTrans && ViewManager::Instance)
        ViewManager::Instance->MoveRectTo(*topBarTrans, {topBarTrans->anchoredPosition().x, 0}, 0.5f);
}

void CharacterViewController::OnDisable() {
    if (!topBarTrans) return;
    if (ViewManager::Instance) ViewManager::Instance->StopAnimation(*topBarTrans);
    topBarTrans->anchoredPosition({topBarTrans->anchoredPosition().x, 150});
}

void CharacterViewController::Update() {
    // The list's width follows the screen; the content keeps one step per entry beyond it.
    if (characterItemScroll && characterItemScroll->content && !dicCharacterItemControl.empty()) FitContent();
    if (totalCoinsTxt) totalCoinsTxt->text = std::to_string(WalletCoins());
    if (eng::Input::GetKeyDown(eng::KeyCode::Escape)) BackBtn();
}

void CharacterViewController::CreateCharacterItem(const std::string& charName) {
    if (dicCharacterItemControl.count(charName) || !characterItemPrefab || !characterItemScroll || !characterItemScroll->content)
        return;
    eng::GameObject* copy = eng::Instantiate(characterItemPrefab->gameObject(), &characterItemScroll->content->transform());
    copy->name(charName);
    copy->transform().localScale(eng::Vector3(1, 1, 1));
    copy->SetActive(true);
    auto* item = copy->GetComponent<CharacterItemController>();
    item->OnSetup(charName);
    if (auto* button = copy->GetComponent<eng::Button>()) button->onClick.Subscribe([item] { item->OnClick(); });
    dicCharacterItemControl[charName] = item;
    FitContent();
}

void CharacterViewController::FitContent() {
    eng::RectTransform* content = characterItemScroll->content.get();
    auto* grid = content->gameObject().GetComponent<eng::GridLayoutGroup>();
    auto* viewport = characterItemScroll->gameObject().GetComponent<eng::RectTransform>();
    if (!grid || !viewport) return;
    int entries = static_cast<int>(dicCharacterItemControl.size());
    grid->constraintCount = entries;
    float step = grid->cellSize.x + grid->spacing.x;
    // The list's own width (it may stretch with the screen), plus a step for each further entry.
    content->sizeDelta({viewport->rect().width + step * static_cast<float>(entries - 1), content->sizeDelta().y});
}

void CharacterViewController::HandleOnSelectCharacterItem(CharacterInforController* character) {
    if (!character) return;
    for (auto& [name, item] : dicCharacterItemControl) {
        if (!item) continue;
        if (name == character->CharacterName()) {
            item->OnSelect();
            currentCharControl = character;
        } else {
            item->OnDeselect();
        }
    }
    bool unlocked = character->IsUnlocked();
    bool affordable = SpendableCoins() >= character->CharacterPrice();
    if (selectBtn) selectBtn->SetActive(unlocked);
    if (unlockBtn) unlockBtn->SetActive(!unlocked && affordable);
    if (unlockPriceTxt && !unlocked && affordable) unlockPriceTxt->text = std::to_string(character->CharacterPrice());
}

void CharacterViewController::UnlockBtn() {
    ViewManager::PlayClickButtonSound();
    if (!currentCharControl || currentCharControl->IsUnlocked() || SpendableCoins() < currentCharControl->CharacterPrice())
        return;
    currentCharControl->Unlock();
    if (unlockBtn) unlockBtn->SetActive(false);
    if (selectBtn) selectBtn->SetActive(true);
    auto entry = dicCharacterItemControl.find(currentCharControl->CharacterName());
    if (entry != dicCharacterItemControl.end() && entry->second) entry->second->HandleLockPanel();
}

void CharacterViewController::SelectBtn() {
    ViewManager::PlayClickButtonSound();
    CharacterContainer* container = ServicesManager::Instance ? ServicesManager::Instance->CharacterContainer() : nullptr;
    if (currentCharControl && container) container->SetSelectedCharacterIndex(currentCharControl->SequenceNumber());
    if (ViewManager::Instance) ViewManager::Instance->LoadScene("Hopsy_Home", kLoadDelay);
}

void CharacterViewController::BackBtn() {
    ViewManager::PlayClickButtonSound();
    if (ViewManager::Instance) ViewManager::Instance->LoadScene("Hopsy_Home", kLoadDelay);
}

}  // namespace Tidewell
