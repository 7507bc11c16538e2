#include "game/scenepack/SpikesDeath.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/startup/FadeIn.h"

namespace cat::scenepack {

void SpikesDeath::OnTriggerEnter(eng::Collider& other) {
    if (!other.CompareTag("Animal")) return;
    StartCoroutine(Restart(&other.transform()));
}

eng::Co SpikesDeath::Restart(eng::Ref<eng::Transform> cat) {
    if (FadeIn::Instance) FadeIn::Instance->StartFadeIn(kFade);
    co_await eng::Wait::Seconds(kHold);
    if (cat && Spawn) {
        eng::Log::Info("SpikesDeath " + gameObject().name() + ": the cat starts again at " + Spawn->gameObject().name());
        cat->position(Spawn->position());
        if (auto* body = cat->gameObject().GetComponent<eng::Rigidbody>()) body->velocity(eng::Vector3::zero());
    }
    co_await eng::Wait::Seconds(kHold);
    if (FadeIn::Instance) FadeIn::Instance->StartFadeOut(kFade);
}

}  // namespace cat::scenepack
