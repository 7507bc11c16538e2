#pragma once
// The loading scene: loads "MainScene" in the background behind a progress bar that follows the
// load, fills up, and switches over a moment after it is full. A scene that cannot be loaded
// ends the wait: the reason is shown under the bar.
#include <memory>
#include <string>

#include "engine/core/Co.h"
#include "engine/core/Statics.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace cat {

class LoadingSceneManager : public eng::Behaviour {
    PAW_COMPONENT(LoadingSceneManager)
    eng::Ref<eng::Image> LoadingProgressBar;
    float ProgressBarSpeed = 2;
    float ExitFadeDuration = 0.2f;

    static inline std::string _sceneToLoad = "MainScene";

    void VisitFields(eng::FieldVisitor& f) override;

    // What stopped the load, or empty.
    const std::string& loadError() const { return _loadError; }

    // `from` moved towards `to` by `amount`, never past it.
    static float Approach(float from, float to, float amount);
    static void ResetStatics() { _sceneToLoad = "MainScene"; }
    static inline eng::StaticsRegistration s_statics{&LoadingSceneManager::ResetStatics};  // every new App calls it

protected:
    void Start() override;
    void Update() override;

private:
    eng::Co LoadScene();
    void ShowLoadError(const std::string& reason);
    float fill() const;
    void fill(float value);

    std::shared_ptr<eng::AsyncOperation> _asyncOperation;
    float _fillTarget = 0;
    std::string _loadError;
};

}  // namespace cat
