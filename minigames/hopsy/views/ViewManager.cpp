#include "minigames/hopsy/views/ViewManager.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/InstanceSlot.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "minigames/hopsy/config/EasyType.h"
#include "minigames/hopsy/services/ServicesManager.h"
#include "minigames/hopsy/views/CharacterViewController.h"
#include "minigames/hopsy/views/HomeViewController.h"
#include "minigames/hopsy/views/IngameViewController.h"
#include "minigames/hopsy/views/LoadingViewController.h"
#include "minigames/hopsy/views/SceneLoader.h"

namespace Tidewell {

void ViewManager::VisitFields(eng::FieldVisitor& f) {
    f("homeViewControl", homeViewControl);
    f("loadingViewControl", loadingViewControl);
    f("ingameViewControl", ingameViewControl);
    f("characterViewControl", characterViewControl);
}

HomeViewController* ViewManager::HomeViewController() const { return homeViewControl.get(); }
LoadingViewController* ViewManager::LoadingViewController() const { return loadingViewControl.get(); }
IngameViewController* ViewManager::IngameViewController() const { return ingameViewControl.get(); }
CharacterViewController* ViewManager::CharacterViewController() const { return characterViewControl.get(); }

void ViewManager::Awake() { eng::InstanceSlot::KeepFirst(Instance, this); }

void ViewManager::OnDestroy() { eng::InstanceSlot::Release(Instance, this); }

void ViewManager::SceneDone(const std::string& sceneName) {
    if (Instance) Instance->OnLoadingSceneDone(sceneName);
}

void ViewManager::OnLoadingSceneDone(const std::string& sceneName) {
    ViewController* shown = nullptr;
    if (sceneName == "Hopsy_Home")
        shown = homeViewControl.get();
    else if (sceneName == "Hopsy_Ingame")
        shown = ingameViewControl.get();
    else if (sceneName == "Hopsy_Character")
        shown = characterViewControl.get();
    else if (sceneName == kLoadingScene)
        shown = loadingViewControl.get();
    else
        return;
    ViewController* panels[] = {homeViewControl.get(), loadingViewControl.get(), ingameViewControl.get(),
                                characterViewControl.get()};
    for (ViewController* panel : panels)
        if (panel && panel != shown) panel->gameObject().SetActive(false);
    if (!shown) return;
    shown->gameObject().SetActive(true);
    shown->Show();
}

void ViewManager::LoadScene(const std::string& sceneName, float delay) { StartCoroutine(CRLoadingScene(sceneName, delay)); }

eng::Co ViewManager::CRLoadingScene(std::string sceneName, float delay) {
    co_await eng::Wait::Seconds(delay);
    SceneLoader::SetTargetScene(sceneName);
    eng::SceneManager::LoadScene(kLoadingScene);
}

void ViewManager::PlayClickButtonSound() { ServicesManager::PlaySound(&SoundManager::button); }

// ---- Animations.

void ViewManager::Animate(const eng::Object& element, eng::Co sequence) {
    StopAnimation(element);
    m_running[&element] = StartCoroutine(std::move(sequence));
}

void ViewManager::StopAnimation(const eng::Object& element) {
    auto it = m_running.find(&element);
    if (it == m_running.end()) return;
    StopCoroutine(it->second);
    m_running.erase(it);
}

namespace {
float Step(float t, float time) { return eng::Mathf::Clamp01(EasyType::EaseInOutQuart(time > 0 ? t / time : 1.0f)); }
}  // namespace

void ViewManager::MoveRect(eng::RectTransform& rect, eng::Vector2 startPos, eng::Vector2 endPos, float movingTime) {
    eng::Vector2 now(eng::Mathf::Round(rect.anchoredPosition().x), eng::Mathf::Round(rect.anchoredPosition().y));
    if (now.x == endPos.x && now.y == endPos.y) return;
    rect.anchoredPosition(startPos);
    Animate(rect, CRMove(eng::Ref<eng::RectTransform>(&rect), startPos, endPos, movingTime));
}

void ViewManager::MoveRectTo(eng::RectTransform& rect, eng::Vector2 endPos, float movingTime) {
    MoveRect(rect, rect.anchoredPosition(), endPos, movingTime);
}

eng::Co ViewManager::CRMove(eng::Ref<eng::RectTransform> rect, eng::Vector2 start, eng::Vector2 end, float time) {
    float t = 0;
    while (rect && t < time) {
        t += eng::Time::deltaTime();
        float f = Step(t, time);
        rect->anchoredPosition(eng::Vector2(start.x + (end.x - start.x) * f, start.y + (end.y - start.y) * f));
        co_await eng::Wait::NextFrame();
    }
    if (rect) {
        rect->anchoredPosition(end);
        m_running.erase(rect.get());
    }
}

void ViewManager::ScaleRect(eng::RectTransform& rect, eng::Vector2 startScale, eng::Vector2 endScale, float scalingTime) {
    eng::Vector3 start(startScale.x, startScale.y, 0);
    rect.transform().localScale(start);
    Animate(rect, CRScale(eng::Ref<eng::RectTransform>(&rect), start, eng::Vector3(endScale.x, endScale.y, 0), scalingTime));
}

eng::Co ViewManager::CRScale(eng::Ref<eng::RectTransform> rect, eng::Vector3 start, eng::Vector3 end, float time) {
    float t = 0;
    while (rect && t < time) {
        t += eng::Time::deltaTime();
        rect->transform().localScale(eng::Vector3::Lerp(start, end, Step(t, time)));
        co_await eng::Wait::NextFrame();
    }
    if (rect) {
        rect->transform().localScale(end);
        m_running.erase(rect.get());
    }
}

void ViewManager::FadeImage(eng::Image& image, float startAlpha, float endAlpha, float fadingTime) {
    image.color.a = startAlpha;
    Animate(image, CRFadeImage(eng::Ref<eng::Image>(&image), startAlpha, endAlpha, fadingTime));
}

eng::Co ViewManager::CRFadeImage(eng::Ref<eng::Image> image, float start, float end, float time) {
    float t = 0;
    while (image && t < time) {
        t += eng::Time::deltaTime();
        image->color.a = start + (end - start) * Step(t, time);
        co_await eng::Wait::NextFrame();
    }
    if (image) {
        image->color.a = end;
        m_running.erase(image.get());
    }
}

void ViewManager::FadeCanvasGroup(eng::CanvasGroup& group, float startAlpha, float endAlpha, float fadingTime) {
    group.alpha = startAlpha;
    Animate(group, CRFadeGroup(eng::Ref<eng::CanvasGroup>(&group), startAlpha, endAlpha, fadingTime));
}

eng::Co ViewManager::CRFadeGroup(eng::Ref<eng::CanvasGroup> group, float start, float end, float time) {
    float t = 0;
    while (group && t < time) {
        t += eng::Time::deltaTime();
        group->alpha = start + (end - start) * Step(t, time);
        co_await eng::Wait::NextFrame();
    }
    if (group) {
        group->alpha = end;
        m_running.erase(group.get());
    }
}

}  // namespace Tidewell
