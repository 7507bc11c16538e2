/*
 * Runs a platform between activation and retirement: colours set at once or faded, an optional
 * sideways sweep, a row of coins and a dip when landed on. The sweep and the bounce are coroutines
 * that can overlap, because one writes only x and the other only y, each on a freshly read
 * position. The platform has to be in place before SetupPlatformData and CreateCoin, which both
 * measure from where it stands.
 */
#include "minigames/hopsy/platforms/PlatformController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "minigames/hopsy/config/EasyType.h"
#include "minigames/hopsy/effects/EffectManager.h"
#include "minigames/hopsy/platforms/ColorFade.h"
#include "minigames/hopsy/platforms/ItemController.h"
#include "minigames/hopsy/platforms/PoolManager.h"

namespace Tidewell {

void PlatformController::VisitFields(eng::FieldVisitor& f) {
    f("platformType", platformType);
    f("platformSize", platformSize);
    f("meshRenderer", meshRenderer);
    f("platformInnerControl", platformInnerControl);
}

void PlatformController::SetupColor(const PlatformColorsConfig& colors) {
    ColorFade::Set(meshRenderer.get(), colors.PlatformColor());
    if (platformInnerControl) platformInnerControl->SetColor(colors.PlatformInnerColor());
}

void PlatformController::ChangeColor(const PlatformColorsConfig& colors) {
    if (meshRenderer)
        StartCoroutine(ColorFade::Run(eng::Ref<eng::Renderer>(meshRenderer.get()), colors.PlatformColor(), kBodyFadeTime));
    if (platformInnerControl) platformInnerControl->ChangeColor(colors.PlatformInnerColor());
}

void PlatformController::SetupPlatformData(const PlatformActionData& data) {
    if (eng::Random::value() > data.MovingPlatformFrequency()) return;
    float x = transform().position().x;
    // The sign of a distance is ignored: x 1 with distances -2 and 3 gives a span from -1 to 4.
    float left = x - std::fabs(data.MovingLeftDistance());
    float right = x + std::fabs(data.MovingRightDistance());
    // No span to sweep (both distances 0) or no speed: the platform stays where it is.
    if (right <= left || data.MovingSpeed() <= 0) return;
    m_moving = true;
    StartCoroutine(CRSweep(left, right, data.MovingSpeed(), data.LerpType()));
}

eng::Co PlatformController::CRSweep(float left, float right, float speed, Tidewell::LerpType easing) {
    // Seconds for the whole span. It must be positive, as SetupPlatformData ensures, since legs
    // without duration never yield and the loop below would hang the frame.
    float crossing = (right - left) / speed;
    float x0 = transform().position().x;
    bool leftFirst = eng::Random::value() <= 0.5f;
    // The first leg starts at the platform's own x and takes its share of the crossing time. With
    // x0 0, left -2, right 4 and speed 3, crossing is 2 s and the leg lasts 0.67 s to the left or
    // 1.33 s to the right.
    if (leftFirst)
        co_await CRLeg(x0, left, (x0 - left) * crossing / (right - left), easing);
    else
        co_await CRLeg(x0, right, (right - x0) * crossing / (right - left), easing);
    float a = leftFirst ? left : right;
    float b = leftFirst ? right : left;
    while (gameObject().activeInHierarchy()) {
        co_await CRLeg(a, b, crossing, easing);
        co_await CRLeg(b, a, crossing, easing);
    }
}

eng::Co PlatformController::CRLeg(float from, float to, float duration, Tidewell::LerpType easing) {
    float t = 0;
    // A leg with no distance to cover lasts 0 s and ends here, before t / duration could divide by
    // zero.
    while (t < duration) {
        t += eng::Time::deltaTime();
        float f = eng::Mathf::Clamp01(EasyType::MatchedLerpType(easing, t / duration));
        SetX(from + f * (to - from));
        co_await eng::Wait::NextFrame();
    }
}

int PlatformController::CoinCap(Tidewell::PlatformSize size) {
    switch (size) {
        case Tidewell::PlatformSize::SMALL: return 3;
        case Tidewell::PlatformSize::NORMAL:
        case Tidewell::PlatformSize::BIG: return 7;
    }
    return 0;
}

float PlatformController::BodyHalfHeight() const { return meshRenderer ? meshRenderer->bounds().extents.y : 0.0f; }

void PlatformController::CreateCoin(int coinNumber) {
    int count = std::min(coinNumber, CoinCap(platformSize));
    if (count <= 0 || !PoolManager::Instance) return;
    // Four thirds of the half height above the centre: a half height of 0.3 puts the coins 0.4 up.
    // The row starts at the platform's x and runs right, so three coins sit at 0, 0.65 and 1.3.
    eng::Vector3 first = transform().position() + eng::Vector3::up() * (BodyHalfHeight() * 2.0f / 1.5f);
    for (int i = 0; i < count; ++i) {
        ItemController* coin = PoolManager::Instance->GetCoinControl();
        if (!coin) return;
        coin->transform().position(first + eng::Vector3::right() * (kCoinSpacing * static_cast<float>(i)));
        // Has to happen before the next GetCoinControl call, which would otherwise return this
        // same, still inactive coin.
        coin->gameObject().SetActive(true);
        coin->transform().SetParent(&transform());
    }
}

void PlatformController::Bounce() {
    if (EffectManager::Instance)
        EffectManager::Instance->PlayCircleFadeEffect(transform().position() + eng::Vector3::up() * BodyHalfHeight(),
                                                      &transform());
    StartCoroutine(CRBounce());
}

eng::Co PlatformController::CRBounce() {
    float y = transform().position().y;
    for (float target : {y - kBounceDepth, y}) {
        float start = transform().position().y;
        float t = 0;
        while (true) {
            t += eng::Time::deltaTime();
            float f = eng::Mathf::Clamp01(t / kBounceLegTime);
            SetY(start + f * (target - start));
            co_await eng::Wait::NextFrame();
            if (f >= 1.0f) break;
        }
    }
}

void PlatformController::DisableObject() {
    // The pool goes by a coin's own active flag, so a coin left under an inactive platform would
    // stay taken and reappear with it.
    for (ItemController* coin : gameObject().GetComponentsInChildren<ItemController>(true)) coin->DisableObject();
    gameObject().SetActive(false);
}

void PlatformController::SetX(float x) {
    eng::Vector3 p = transform().position();
    p.x = x;
    transform().position(p);
}

void PlatformController::SetY(float y) {
    eng::Vector3 p = transform().position();
    p.y = y;
    transform().position(p);
}

}  // namespace Tidewell
