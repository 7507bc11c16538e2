#include "minigames/hopsy/characters/ScrollviewSnap.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "minigames/hopsy/services/ServicesManager.h"

namespace Tidewell {

void ScrollviewSnap::VisitFields(eng::FieldVisitor& f) {
    f("snapTime", snapTime);
    f("scrollRect", scrollRect);
    f("contentGridLayoutGroup", contentGridLayoutGroup);
}

void ScrollviewSnap::OnBeginDrag(eng::PointerEventData&) {
    if (snapCoroutine) StopCoroutine(snapCoroutine);
    snapCoroutine = {};
}

int ScrollviewSnap::SnapIndex(float x, float step, int entries) {
    if (step <= 0 || entries <= 0) return 0;
    int k = static_cast<int>(eng::Mathf::Round(-x / step));
    return std::clamp(k, 0, entries - 1);
}

void ScrollviewSnap::OnEndDrag(eng::PointerEventData&) {
    if (!scrollRect || !scrollRect->content || !contentGridLayoutGroup) return;
    float step = contentGridLayoutGroup->cellSize.x + contentGridLayoutGroup->spacing.x;
    int entries = 0;
    for (auto* child : scrollRect->content->transform().children())
        if (child->gameObject().activeSelf()) ++entries;
    SnapTo(SnapIndex(scrollRect->content->anchoredPosition().x, step, entries));
}

void ScrollviewSnap::SnapTo(int k) {
    if (!scrollRect || !scrollRect->content || !contentGridLayoutGroup) return;
    float step = contentGridLayoutGroup->cellSize.x + contentGridLayoutGroup->spacing.x;
    if (snapCoroutine) StopCoroutine(snapCoroutine);
    snapCoroutine = StartCoroutine(CRSnap(eng::Vector2(-step * static_cast<float>(k), 0)));
}

eng::Co ScrollviewSnap::CRSnap(eng::Vector2 target) {
    eng::RectTransform& content = *scrollRect->content;
    eng::Vector2 start = content.anchoredPosition();
    float t = 0;
    while (t < snapTime) {
        t += eng::Time::deltaTime();
        float f = eng::Mathf::Clamp01(t / snapTime);
        content.anchoredPosition(start + (target - start) * f);
        co_await eng::Wait::NextFrame();
    }
    content.anchoredPosition(target);
    ServicesManager::PlaySound(&SoundManager::tick);
    snapCoroutine = {};
}

}  // namespace Tidewell
