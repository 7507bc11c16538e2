/*
 * Gives the game one access point to its services through Instance, claimed in Awake and given up
 * in OnDestroy. The static shortcuts check both the instance and the service before use.
 */
#include "minigames/hopsy/services/ServicesManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/InstanceSlot.h"

namespace Tidewell {

void ServicesManager::VisitFields(eng::FieldVisitor& f) {
    f("coinManager", coinManager);
    f("soundManager", soundManager);
    f("shareManager", shareManager);
    f("rewardCoinManager", rewardCoinManager);
}

void ServicesManager::Awake() {
    eng::InstanceSlot::KeepFirst(Instance, this);
}

void ServicesManager::OnDestroy() {
    eng::InstanceSlot::Release(Instance, this);
}

// The caller names a clip by member pointer and needs no SoundManager of its own; it is resolved
// after the checks.
void ServicesManager::PlaySound(SoundClip Tidewell::SoundManager::*clip) {
    if (Instance && Instance->SoundManager()) Instance->SoundManager()->PlayOneSound(Instance->SoundManager()->*clip);
}

void ServicesManager::CreateScreenshot() {
    if (Instance && Instance->ShareManager()) Instance->ShareManager()->CreateScreenshot();
}

}  // namespace Tidewell
