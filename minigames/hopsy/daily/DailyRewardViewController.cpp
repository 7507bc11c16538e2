#include "minigames/hopsy/daily/DailyRewardViewController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "minigames/hopsy/daily/TimeFormat.h"
#include "minigames/hopsy/services/ServicesManager.h"
#include "minigames/hopsy/views/HomeViewController.h"
#include "minigames/hopsy/views/ViewManager.h"

namespace Tidewell {

void DailyRewardViewController::VisitFields(eng::FieldVisitor& f) {
    f("dailyRewardPanelTrans", dailyRewardPanelTrans);
    f("blackPanel", blackPanel);
    f("nextRewardCoinTxt", nextRewardCoinTxt);
    f("claimBtn", claimBtn);
    f("claimTxt", claimTxt);
    f("freeCoinsBtn", freeCoinsBtn);
    f("dailyRewardItemControls", dailyRewardItemControls);
    f("currentIndex", currentIndex);
    f("isFillItemValues", isFillItemValues);
    f("IsRewardAvailable", m_isRewardAvailable);
}

DailyRewardItemController* DailyRewardViewController::Current() const {
    if (currentIndex < 0 || currentIndex >= static_cast<int>(dailyRewardItemControls.size())) return nullptr;
    return dailyRewardItemControls[static_cast<size_t>(currentIndex)].get();
}

void DailyRewardViewController::OnShow() {
    DailyRewardManager* rewards = ServicesManager::Instance ? ServicesManager::Instance->DailyRewardManager() : nullptr;
    if (!isFillItemValues && rewards) {
        isFillItemValues = true;
        const auto& items = rewards->DailyRewardItems();
        for (size_t i = 0; i < dailyRewardItemControls.size() && i < items.size(); ++i)
            if (dailyRewardItemControls[i]) dailyRewardItemControls[i]->SetValues(items[i].GetDayItem(), items[i].GetRewardedCoins());
    }
    if (blackPanel) {
        blackPanel->SetActive(true);
        if (auto* dim = blackPanel->GetComponent<eng::Image>(); dim && ViewManager::Instance)
            ViewManager::Instance->FadeImage(*dim, 0, kDimAlpha, 0.3f);
    }
    if (dailyRewardPanelTrans && ViewManager::Instance)
        ViewManager::Instance->MoveRectTo(*dailyRewardPanelTrans, {0, dailyRewardPanelTrans->anchoredPosition().y}, 0.5f);
    for (size_t i = 0; i < dailyRewardItemControls.size(); ++i) {
        if (dailyRewardItemControls[i] && !dailyRewardItemControls[i]->IsClaimed()) {
            currentIndex = static_cast<int>(i);
            break;
        }
    }
    if (freeCoinsBtn) freeCoinsBtn->SetActive(ServicesManager::IsRewardedVideoReady());
}

void DailyRewardViewController::Update() {
    DailyRewardItemController* current = Current();
    if (!current) return;
    double remains = current->TimeRemains();
    if (nextRewardCoinTxt) nextRewardCoinTxt->text = std::to_string(current->RewardedCoins());
    m_isRewardAvailable = remains <= 0;
    if (claimBtn) claimBtn->interactable(m_isRewardAvailable);
    if (claimTxt) claimTxt->text = m_isRewardAvailable ? "CLAIM" : TimeFormat::SecondsToTimeFormat(remains);
}

void DailyRewardViewController::ClaimBtn() {
    ViewManager::PlayClickButtonSound();
    DailyRewardItemController* current = Current();
    // The button is not interactable while the day waits; a call from elsewhere is refused too.
    if (!current || current->TimeRemains() > 0) return;
    if (ServicesManager::Instance && ServicesManager::Instance->RewardCoinManager())
        ServicesManager::Instance->RewardCoinManager()->RewardTotalCoins(current->RewardedCoins(), kClaimDelay);
    eng::Log::Info("Hopsy: claimed the daily reward of day " + std::to_string(currentIndex + 1));
    current->SetClaimReward();
    if (currentIndex == static_cast<int>(dailyRewardItemControls.size()) - 1) {
        for (auto& slot : dailyRewardItemControls)
            if (slot) slot->ResetValues();
        currentIndex = 0;
    } else {
        ++currentIndex;
    }
    if (DailyRewardItemController* next = Current()) {
        next->SetDayTimeValue();
        if (nextRewardCoinTxt) nextRewardCoinTxt->text = std::to_string(next->RewardedCoins());
    }
}

void DailyRewardViewController::FreeCoinsBtn() {
    ViewManager::PlayClickButtonSound();
    if (freeCoinsBtn) freeCoinsBtn->SetActive(false);
    ServicesManager::ShowRewardedVideo();
}

void DailyRewardViewController::CloseBtn() {
    ViewManager::PlayClickButtonSound();
    if (dailyRewardPanelTrans) {
        if (ViewManager::Instance) ViewManager::Instance->StopAnimation(*dailyRewardPanelTrans);
        dailyRewardPanelTrans->anchoredPosition({kOffScreenX, dailyRewardPanelTrans->anchoredPosition().y});
    }
    if (ViewManager::Instance && ViewManager::Instance->HomeViewController())
        ViewManager::Instance->HomeViewController()->OnSubViewClose();
    if (blackPanel) blackPanel->SetActive(false);
    gameObject().SetActive(false);
}

}  // namespace Tidewell
