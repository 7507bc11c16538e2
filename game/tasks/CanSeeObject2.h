#pragma once
// Does the cat see its ball (or other targets): the movement pack's sight test, asked only while
// the cat is free (no big action, no touch reaction running), by default at the controller's
// Ball. With disableAgentColliderLayer the cat's own body colliders are moved to "Ignore Raycast"
// during the test, so that the line of sight does not stop at the cat itself.
#include <vector>

#include "engine/bt/CanSeeObject.h"
#include "engine/bt/SharedTypes.h"
#include "game/character/PlayerAniController.h"

namespace cat::tasks {

class CanSeeObject2 : public eng::bt::CanSeeObject {
    PAW_TASK(CanSeeObject2)
    eng::bt::SharedBool drawDebugRay;
    eng::bt::SharedBool disableAgentColliderLayer;
    eng::Ref<PlayerAniController> PlayerControl;
    eng::Ref<eng::Animator> PlayerAni;

    void VisitFields(eng::FieldVisitor& f) override;
    void OnAwake() override;
    eng::bt::TaskStatus OnUpdate() override;
    void OnReset() override;

private:
    // The cat's collider objects (collected once) and their layers during a test.
    std::vector<eng::Ref<eng::GameObject>> m_bodyParts;
    std::vector<int> m_layers;
    bool m_collected = false;
};

}  // namespace cat::tasks
