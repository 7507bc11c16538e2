#include "minigames/hopsy/services/ServicesManager.h"

#include "engine/scene/GameObject.h"

namespace Tidewell {

void ServicesManager::VisitFields(eng::FieldVisitor& f) {
    f("coinManager", coinManager);
    f("soundManager", soundManager);
    f("shareManager", shareManager);
    f("rewardCoinManager", rewardCoinManager);
}

void ServicesManager::Awake() {
    if (Instance && Instance.get() != this) {
        eng::Object::Destroy(&gameObject());
        return;
    }
    Instance = this;
    eng::Object::DontDestroyOnLoad(&gameObject());
}

void ServicesManager::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void ServicesManager::PlaySound(SoundClip Tidewell::SoundManager::*clip) {
    if (Instance && Instance->SoundManager()) Instance->SoundManager()->PlayOneSound(Instance->SoundManager()->*clip);
}

}  // namespace Tidewell
