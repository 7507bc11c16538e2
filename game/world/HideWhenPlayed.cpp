/*
 * Polls the particle system on every late update; an object without one is switched off too.
 */
#include "game/world/HideWhenPlayed.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace cat {

void HideWhenPlayed::LateUpdate() {
    const auto* effect = GetComponent<eng::ParticleSystem>();
    if (!effect || !effect->IsAlive()) gameObject().SetActive(false);
}

}  // namespace cat
