#include "game/scenepack/SpikesCeiling.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace cat::scenepack {

void SpikesCeiling::VisitFields(eng::FieldVisitor& f) {
    f("SpikesCeilingAnimator", SpikesCeilingAnimator);
    f("On", On);
}

void SpikesCeiling::OnTriggerEnter(eng::Collider& other) {
    if (!other.CompareTag("Animal") || !On) return;
    On = false;
    eng::Log::Info("SpikesCeiling " + gameObject().name() + ": the spikes drop");
    if (auto* source = GetComponent<eng::AudioSource>()) source->Play();
    if (SpikesCeilingAnimator) SpikesCeilingAnimator->SetTrigger("Enable");
    eng::Object::Destroy(this, kRemoveAfter);
}

}  // namespace cat::scenepack
