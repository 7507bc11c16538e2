#pragma once
// A coin on the path: it bobs and spins until a follower (tag "Follower") touches it, then
// pays one coin, plays "coin" and flies up out of sight. A coin that has flown up waits, inactive,
// under the coin manager until the leader drops a coin again and takes it, so a long game keeps
// as many coin objects as are ever in flight at once, not one for every coin it dropped.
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

    // A coin waiting under the coin manager; none when none waits (or there is no manager).
    static CoinController* TakeParked();
    // Puts a waiting coin back on the path at the world position, under `parent`, as a new one.
    void DropAgain(const eng::Vector3& position, eng::Transform* parent);
    bool Parked() const { return parked; }

protected:
    void Start() override;
    void Update() override;

private:
    void Bounce(float rise);
    void FlyUp();
    bool collected = false;
    bool parked = false;
    bool started = false;
    eng::Tween bounce;
};

}  // namespace Brooktail
