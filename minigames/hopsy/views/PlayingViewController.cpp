#include "minigames/hopsy/views/PlayingViewController.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "minigames/hopsy/loop/IngameManager.h"
#include "minigames/hopsy/views/ViewManager.h"

namespace Tidewell {

void PlayingViewController::VisitFields(eng::FieldVisitor& f) {
    f("leftBarTrans", leftBarTrans);
    f("levelProgressFilterImg", levelProgressFilterImg);
    f("currentLevelTxtTrans", currentLevelTxtTrans);
    f("currentLevelTxt", currentLevelTxt);
}

void PlayingViewController::OnShow() {
    if (ViewManager* views = ViewManager::Instance.get()) {
        if (leftBarTrans) views->MoveRectTo(*leftBarTrans, {5, leftBarTrans->anchoredPosition().y}, 0.5f);
        if (currentLevelTxtTrans) views->MoveRectTo(*currentLevelTxtTrans, {currentLevelTxtTrans->anchoredPosition().x, 0}, 0.5f);
    }
    if (currentLevelTxt && IngameManager::Instance)
        currentLevelTxt->text = "LEVEL: " + std::to_string(IngameManager::Instance->CurrentLevel());
}

void PlayingViewController::OnDisable() {
    if (ViewManager* views = ViewManager::Instance.get()) {
        if (leftBarTrans) views->StopAnimation(*leftBarTrans);
        if (currentLevelTxtTrans) views->StopAnimation(*currentLevelTxtTrans);
    }
    if (leftBarTrans) leftBarTrans->anchoredPosition({-60, leftBarTrans->anchoredPosition().y});
    if (currentLevelTxtTrans) currentLevelTxtTrans->anchoredPosition({currentLevelTxtTrans->anchoredPosition().x, 60});
    m_fill = {};
}

float PlayingViewController::Progress(int currentPassedPlatform, int totalPlatform) {
    if (totalPlatform <= 0) return 0;
    return static_cast<float>(currentPassedPlatform) / static_cast<float>(totalPlatform);
}

void PlayingViewController::UpdateLevelProgressUI(int currentPassedPlatform, int totalPlatform) {
    if (!levelProgressFilterImg || !gameObject().activeInHierarchy()) {
        if (levelProgressFilterImg) levelProgressFilterImg->fillAmount(Progress(currentPassedPlatform, totalPlatform));
        return;
    }
    if (m_fill) StopCoroutine(m_fill);
    m_fill = StartCoroutine(CRFill(Progress(currentPassedPlatform, totalPlatform)));
}

eng::Co PlayingViewController::CRFill(float target) {
    float start = levelProgressFilterImg->fillAmount();
    float t = 0;
    while (t < kFillTime) {
        t += eng::Time::deltaTime();
        levelProgressFilterImg->fillAmount(start + (target - start) * eng::Mathf::Clamp01(t / kFillTime));
        co_await eng::Wait::NextFrame();
    }
    m_fill = {};
}

}  // namespace Tidewell
