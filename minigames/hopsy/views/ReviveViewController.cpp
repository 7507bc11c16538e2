#include "minigames/hopsy/views/ReviveViewController.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiActions.h"
#include "minigames/hopsy/loop/IngameManager.h"
#include "minigames/hopsy/services/ServicesManager.h"
#include "minigames/hopsy/views/ViewManager.h"

namespace Tidewell {

namespace {
std::string Number(float value) {
    float whole = static_cast<float>(static_cast<int>(value));
    return whole == value ? std::to_string(static_cast<int>(value)) : std::to_string(value);
}
}  // namespace

void ReviveViewController::VisitFields(eng::FieldVisitor& f) {
    f("reviveSliderViewTrans", reviveSliderViewTrans);
    f("reviveSliderImg", reviveSliderImg);
    f("reviveCountTxt", reviveCountTxt);
    f("reviveBtnTrans", reviveBtnTrans);
    f("closeReviveViewBtnTrans", closeReviveViewBtnTrans);
}

bool ReviveViewController::StillReviving() {
    return IngameManager::Instance && IngameManager::Instance->IngameState() == IngameState::Ingame_Revive;
}

float ReviveViewController::WaitTime() const {
    return IngameManager::Instance ? IngameManager::Instance->ReviveWaitTime() : 5.0f;
}

void ReviveViewController::OnShow() {
    if (reviveSliderImg) reviveSliderImg->fillAmount(1);
    if (reviveCountTxt) reviveCountTxt->text = Number(WaitTime());
    if (reviveBtnTrans) reviveBtnTrans->transform().localScale(eng::Vector3::zero());
    StartCoroutine(CRShow());
}

eng::Co ReviveViewController::CRShow() {
    ViewManager* views = ViewManager::Instance.get();
    if (views && reviveSliderViewTrans) views->ScaleRect(*reviveSliderViewTrans, {0, 0}, {1, 1}, 0.5f);
    co_await eng::Wait::Seconds(0.5f);
    views = ViewManager::Instance.get();
    if (views && reviveBtnTrans) views->ScaleRect(*reviveBtnTrans, {0, 0}, {1, 1}, 0.5f);
    StartCoroutine(CRCountDown());
    StartCoroutine(CRDrainBar());
    StartCoroutine(CRPulse());
    co_await eng::Wait::Seconds(1.0f);
    views = ViewManager::Instance.get();
    if (views && closeReviveViewBtnTrans) views->ScaleRect(*closeReviveViewBtnTrans, {0, 0}, {1, 1}, 0.5f);
}

eng::Co ReviveViewController::CRCountDown() {
    float count = WaitTime();
    while (count > 0) {
        if (!StillReviving()) co_return;
        count -= 1;
        if (reviveCountTxt) reviveCountTxt->text = Number(count);
        co_await eng::Wait::Seconds(1.0f);
    }
    if (IngameManager::Instance) IngameManager::Instance->GameOver();
}

eng::Co ReviveViewController::CRDrainBar() {
    float wait = WaitTime();
    float t = 0;
    while (t < wait && StillReviving()) {
        t += eng::Time::deltaTime();
        if (reviveSliderImg) reviveSliderImg->fillAmount(1 - eng::Mathf::Clamp01(t / wait));
        co_await eng::Wait::NextFrame();
    }
}

// The pulse waits for the button's own scale-in (0.5 s), then beats while the view is open.
eng::Co ReviveViewController::CRPulse() {
    co_await eng::Wait::Seconds(0.5f);
    if (!reviveBtnTrans) co_return;
    eng::Transform& button = reviveBtnTrans->transform();
    const eng::Vector3 rest(1, 1, 1), big(kPulseScale, kPulseScale, 1);
    for (;;) {
        for (int leg = 0; leg < 2; ++leg) {
            eng::Vector3 from = leg == 0 ? rest : big, to = leg == 0 ? big : rest;
            for (float t = 0; t < kPulseTime;) {
                t += eng::Time::deltaTime();
                button.localScale(eng::Vector3::Lerp(from, to, eng::Mathf::Clamp01(t / kPulseTime)));
                co_await eng::Wait::NextFrame();
            }
        }
    }
}

void ReviveViewController::ReviveBtn() {
    ViewManager::PlayClickButtonSound();
    ServicesManager::ShowRewardedVideo();
}

void ReviveViewController::CloseBtn() {
    ViewManager::PlayClickButtonSound();
    if (IngameManager::Instance) IngameManager::Instance->GameOver();
}

void ReviveViewController::OnDisable() {
    StopAllCoroutines();
    ViewManager* views = ViewManager::Instance.get();
    for (auto* rect : {reviveSliderViewTrans.get(), closeReviveViewBtnTrans.get()}) {
        if (!rect) continue;
        if (views) views->StopAnimation(*rect);
        rect->transform().localScale(eng::Vector3::zero());
    }
}

}  // namespace Tidewell
