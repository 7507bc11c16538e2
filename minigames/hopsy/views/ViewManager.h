#pragma once
// The hopping game's panels, one per scene (home, loading, in-game, character), kept alive across
// the game's scene loads: each scene, once started, asks for its own panel. It also runs the
// small interface animations (move, scale, fade; ease-in-out quartic, one step per frame), on
// itself so that they go on while the panel they animate comes and goes; a new animation of an
// element replaces the one running on it.
#include <map>
#include <string>

#include "engine/core/Statics.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Tidewell {

class HomeViewController;
class LoadingViewController;
class IngameViewController;
class CharacterViewController;

class ViewManager : public eng::Behaviour {
    PAW_COMPONENT_AS(ViewManager, "Tidewell.ViewManager")
    static inline eng::Ref<ViewManager> Instance;
    static constexpr const char* kLoadingScene = "Hopsy_Loading";

    eng::Ref<Tidewell::HomeViewController> homeViewControl;
    eng::Ref<Tidewell::LoadingViewController> loadingViewControl;
    eng::Ref<Tidewell::IngameViewController> ingameViewControl;
    eng::Ref<Tidewell::CharacterViewController> characterViewControl;

    void VisitFields(eng::FieldVisitor& f) override;

    Tidewell::HomeViewController* HomeViewController() const;
    Tidewell::LoadingViewController* LoadingViewController() const;
    Tidewell::IngameViewController* IngameViewController() const;
    Tidewell::CharacterViewController* CharacterViewController() const;

    // Shows the panel of the named scene and hides the other three; other names change nothing.
    void OnLoadingSceneDone(const std::string& sceneName);
    static void SceneDone(const std::string& sceneName);  // the same, when there is a view manager
    // After `delay`, the loading scene loads `sceneName`.
    void LoadScene(const std::string& sceneName, float delay);
    eng::Co CRLoadingScene(std::string sceneName, float delay);

    void MoveRect(eng::RectTransform& rect, eng::Vector2 startPos, eng::Vector2 endPos, float movingTime);
    // Moves from where the element stands now.
    void MoveRectTo(eng::RectTransform& rect, eng::Vector2 endPos, float movingTime);
    void ScaleRect(eng::RectTransform& rect, eng::Vector2 startScale, eng::Vector2 endScale, float scalingTime);
    void FadeImage(eng::Image& image, float startAlpha, float endAlpha, float fadingTime);
    void FadeCanvasGroup(eng::CanvasGroup& group, float startAlpha, float endAlpha, float fadingTime);
    // Stops whatever animation runs on the element (before a view puts it back in place).
    void StopAnimation(const eng::Object& element);

    static void PlayClickButtonSound();

    static void ResetStatics() { Instance = nullptr; }
    static inline eng::StaticsRegistration s_statics{&ViewManager::ResetStatics};

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Animate(const eng::Object& element, eng::Co sequence);
    eng::Co CRMove(eng::Ref<eng::RectTransform> rect, eng::Vector2 start, eng::Vector2 end, float time);
    eng::Co CRScale(eng::Ref<eng::RectTransform> rect, eng::Vector3 start, eng::Vector3 end, float time);
    eng::Co CRFadeImage(eng::Ref<eng::Image> image, float start, float end, float time);
    eng::Co CRFadeGroup(eng::Ref<eng::CanvasGroup> group, float start, float end, float time);
    std::map<const eng::Object*, eng::CoHandle> m_running;
};

}  // namespace Tidewell
