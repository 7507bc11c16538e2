#pragma once
// The end of an attempt: "LEVEL COMPLETED !" or "LEVEL FAILED !", the next level, the wallet and
// the attempt's coins with a claim button (and a double-coins button when a rewarded video is
// ready), and the ways on: play again or on, share, characters, home. The attempt's coins reach
// the wallet only through the claim button.
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/hopsy/views/ViewController.h"

namespace Tidewell {

class EndGameViewController : public ViewController {
    PAW_COMPONENT(EndGameViewController)
    static constexpr float kLoadDelay = 0.3f;
    static constexpr float kClaimDelay = 0.3f;

    eng::Ref<eng::RectTransform> topBarTrans;
    eng::Ref<eng::Text> nextLevelTxt;
    eng::Ref<eng::Text> totalCoinsTxt;
    eng::Ref<eng::Text> levelResultTxt;
    eng::Ref<eng::CanvasGroup> midBarCanvasGroup;
    eng::Ref<eng::Text> collectedCoinsTxt;
    eng::Ref<eng::GameObject> doubleCoinsBtn;
    eng::Ref<eng::RectTransform> playBtnTrans;
    eng::Ref<eng::Text> playTxt;
    eng::Ref<eng::RectTransform> shareBtnTrans;
    eng::Ref<eng::RectTransform> characterBtnTrans;
    eng::Ref<eng::RectTransform> homeBtnTrans;

    void VisitFields(eng::FieldVisitor& f) override;

    void ClaimBtn();
    void DoubleCoinsBtn();
    void PlayBtn();
    void ShareBtn();
    void CharacterBtn();
    void HomeBtn();

protected:
    void OnShow() override;
    void Update() override;
    void OnDisable() override;

private:
    eng::Co CRShowButtons();
};

}  // namespace Tidewell
