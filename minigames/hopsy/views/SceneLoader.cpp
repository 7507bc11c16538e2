#include "minigames/hopsy/views/SceneLoader.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "minigames/hopsy/views/LoadingViewController.h"
#include "minigames/hopsy/views/ViewManager.h"

namespace Tidewell {

std::string SceneLoader::LoadingLabel(int step) { return "LOADING" + std::string(static_cast<size_t>(step % 3 + 1), '.'); }

void SceneLoader::Start() {
    ViewManager::SceneDone(ViewManager::kLoadingScene);
    StartCoroutine(CRLoadingScene());
}

eng::Co SceneLoader::CRLoadingScene() {
    eng::Log::Info("Hopsy: loading " + targetScene);
    auto load = eng::SceneManager::LoadSceneAsync(targetScene);
    for (int step = 0; load && !load->isDone(); ++step) {
        LoadingViewController* view = ViewManager::Instance ? ViewManager::Instance->LoadingViewController() : nullptr;
        if (view) {
            if (view->loadingTxt) view->loadingTxt->text = LoadingLabel(step);
            // The bar never runs backwards from the half it shows at first.
            if (view->loadingSliderImg)
                view->loadingSliderImg->fillAmount(std::max(view->loadingSliderImg->fillAmount(), load->progress()));
        }
        co_await eng::Wait::Seconds(kLabelStep);
    }
}

}  // namespace Tidewell
