#pragma once
// A coin on the path: it bobs and spins until a follower (tag "Follower") touches it, then
// pays one coin, plays "coin" and flies up out of sight.
#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Brooktail {

class CoinController : public eng::Behaviour {
    PAW_COMPONENT(CoinController)

    bool stop = false;

    void VisitFields(eng::FieldVisitor& f) override { f("stop", stop); }

    void OnTriggerEnter(eng::Collider& other) override;
    // What a touch by `other` does: only followers collect.
    bool TryCollect(const eng::GameObject& other);
    void GoUp();

protected:
    void Start() override;
    void Update() override;

private:
    void Bounce(float rise);
    void FlyUp();
    bool collected = false;
    eng::Tween bounce;
};

}  // namespace Brooktail
