#pragma once
// The daily reward panel over the home screen: one slot per day, the coins of the current day,
// and a claim button that shows "CLAIM" once the day may be claimed (before that, the time left).
// It also offers free coins for a rewarded video when one is ready.
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/hopsy/daily/DailyRewardItemController.h"
#include "minigames/hopsy/views/ViewController.h"

namespace Tidewell {

class DailyRewardViewController : public ViewController {
    PAW_COMPONENT(DailyRewardViewController)
    static constexpr float kClaimDelay = 0.2f;
    static constexpr float kOffScreenX = 700;
    static constexpr float kDimAlpha = 0.6f;

    eng::Ref<eng::RectTransform> dailyRewardPanelTrans;
    eng::Ref<eng::GameObject> blackPanel;
    eng::Ref<eng::Text> nextRewardCoinTxt;
    eng::Ref<eng::Button> claimBtn;
    eng::Ref<eng::Text> claimTxt;
    eng::Ref<eng::GameObject> freeCoinsBtn;
    std::vector<eng::Ref<DailyRewardItemController>> dailyRewardItemControls;
    int32_t currentIndex = -1;
    bool isFillItemValues = false;

    void VisitFields(eng::FieldVisitor& f) override;

    bool IsRewardAvailable() const { return m_isRewardAvailable; }
    void ClaimBtn();
    void FreeCoinsBtn();
    void CloseBtn();

protected:
    void OnShow() override;
    void Update() override;

private:
    DailyRewardItemController* Current() const;
    bool m_isRewardAvailable = false;
};

}  // namespace Tidewell
