#include "game/toys/ScratchingDetection.h"

#include "engine/physics/Collider.h"
#include "game/menus/UIWalkSceneOld.h"
#include "game/startup/PlayerPrefsKey.h"

namespace cat {

void ScratchingDetection::OnTriggerEnter(eng::Collider& other) {
    if (other.CompareTag("Animal") && PlayerPrefsKey::CurrentState == PlayerState::Control) ShowScratchButton(true);
}

void ScratchingDetection::OnTriggerExit(eng::Collider& other) {
    if (other.CompareTag("Animal")) ShowScratchButton(false);
}

void ScratchingDetection::ShowScratchButton(bool show) {
    // The plain walk layout has no UIWalkSceneOld: nothing to show.
    if (UIWalkSceneOld::Instance) UIWalkSceneOld::Instance->ScratchingState(show);
}

}  // namespace cat
