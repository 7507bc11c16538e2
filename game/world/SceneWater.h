#pragma once
// A pool's water volume: a trigger whose top face is the surface (the object's height). It tells
// the steered cat when it swims (at or below the surface less 0.2; no longer once grounded above
// that, or when it leaves) and spreads ripples and splashes around a cat that moves in it.
//
//   OnTriggerStay (tagged "Animal"): IsInWater from the cat's height, then ripples
//   OnTriggerEnter: a splash; OnTriggerExit: IsInWater false and a splash
//   an effect: at most one ripple per `loop` seconds of physics time, none while the cat is still;
//              a copy of its template from the pool `EffectPool`, handed back when it has played
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/movement/PlayerMove.h"

namespace cat {

class SceneWater : public eng::Behaviour {
    PAW_COMPONENT(SceneWater)
    static constexpr float kSwimDepth = 0.2f;
    static constexpr float kEffectLife = 3;

    bool ParticlesEffect = true;
    eng::Ref<eng::GameObject> ripples;  // effect templates
    eng::Ref<eng::GameObject> splash;
    std::string EffectPool = "WaterEffects";  // the pool that hands out and takes back the copies
    std::shared_ptr<eng::AudioClip> Largesplash;
    eng::Ref<PlayerMove> playerScript;
    eng::Ref<eng::Renderer> rend;
    float count = 0;
    float loop = 0.2f;
    eng::Vector3 PosSet;

    void VisitFields(eng::FieldVisitor& f) override;

    // The effect step: the spawned effect, or null when none was due (or no pool hands one out).
    eng::GameObject* Effect(eng::Collider& other, const eng::Ref<eng::GameObject>& effect);

protected:
    void Start() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerStay(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;
};

}  // namespace cat
