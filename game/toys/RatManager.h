#pragma once
// The courtyard's rats: where they walk (a random point in one of the box-shaped move areas)
// and how many there are; a kill below MinRatNumber sends a new rat from a spawn point.
#include <vector>

#include "engine/core/Statics.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace cat {

class RatManager : public eng::Behaviour {
    PAW_COMPONENT(RatManager)

    eng::Ref<eng::GameObject> RatPrefab;  // an inactive rat in the scene, copied for each new one
    std::vector<eng::Ref<eng::Transform>> SpawnPoints;
    std::vector<eng::Ref<eng::Transform>> MoveAreas;  // each a box: its position and scale
    int32_t MinRatNumber = 5;
    int32_t CurrentRatNumber = 0;  // the rats placed in the scene
    eng::Vector3 SetVec;

    static inline eng::Ref<RatManager> Instance;

    void VisitFields(eng::FieldVisitor& f) override;

    eng::Vector3 GetMovePoint();
    void KillRat();

    static void ResetStatics() { Instance = nullptr; }
    static inline eng::StaticsRegistration s_statics{&RatManager::ResetStatics};  // every new App calls it

protected:
    void Awake() override;

private:
    void SpawnRat();
};

}  // namespace cat
