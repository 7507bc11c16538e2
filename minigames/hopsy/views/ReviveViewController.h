#pragma once
// The revive offer: a draining bar and a countdown from the game's wait time (starting half a
// second after the view opens, one step a second; at 0 the game is over), a pulsing revive
// button that asks for a rewarded video, and a close button that gives up.
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/hopsy/views/ViewController.h"

namespace Tidewell {

class ReviveViewController : public ViewController {
    PAW_COMPONENT(ReviveViewController)
    static constexpr float kPulseScale = 1.15f;
    static constexpr float kPulseTime = 0.3f;

    eng::Ref<eng::RectTransform> reviveSliderViewTrans;
    eng::Ref<eng::Image> reviveSliderImg;
    eng::Ref<eng::Text> reviveCountTxt;
    eng::Ref<eng::RectTransform> reviveBtnTrans;
    eng::Ref<eng::RectTransform> closeReviveViewBtnTrans;

    void VisitFields(eng::FieldVisitor& f) override;

    void ReviveBtn();
    void CloseBtn();

protected:
    void OnShow() override;
    void OnDisable() override;

private:
    static bool StillReviving();
    float WaitTime() const;
    eng::Co CRShow();
    eng::Co CRCountDown();
    eng::Co CRDrainBar();
    eng::Co CRPulse();
};

}  // namespace Tidewell
