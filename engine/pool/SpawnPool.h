#pragma once
// A named pool of template copies, placed on a scene object. Spawning hands out a copy that was
// despawned earlier (the one despawned longest ago) and makes a new copy only when none is
// waiting; despawning makes the copy inactive and parks it under the pool's object, nothing is
// destroyed. The pool registers its name while it exists: PoolManager::Pools("EffectPool").
//     GameObject* splash = pool->Spawn(*splashTemplate, position, Quaternion::Euler(-90, 0, 0));
//     pool->Despawn(*splash, 3.0f);   // after 3 s of game time
//
// Delayed despawns wait game time (a time scale of 0 holds them) and are checked in Update. A
// copy that is despawned and spawned again before its delay ran out stays out: the old delay
// belonged to its previous use. Copies destroyed by other code simply leave the pool.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {

class Transform;

class SpawnPool : public Behaviour {
    PAW_COMPONENT(SpawnPool)
public:
    std::string poolName = "Pool";
    std::vector<Ref<GameObject>> prefabs;  // templates this pool copies (others join on first spawn)
    int32_t preloadAmount = 0;             // inactive copies of each prefab made when the pool wakes

    void VisitFields(FieldVisitor& f) override;

    // A copy of prefab at a world position and rotation, active, under parent (the pool's own
    // object when null), with the template's local scale. Null when the prefab is gone.
    GameObject* Spawn(const GameObject& prefab, const Vector3& position, const Quaternion& rotation,
                      Transform* parent = nullptr);
    GameObject* Spawn(const GameObject& prefab) { return Spawn(prefab, Vector3::zero(), Quaternion::identity()); }
    // By the name of one of `prefabs`; null with a warning when the pool has no such prefab.
    GameObject* Spawn(const std::string& prefabName, const Vector3& position, const Quaternion& rotation,
                      Transform* parent = nullptr);
    // Back into the pool now; false (with a warning) for an object this pool did not spawn or
    // that is already despawned.
    bool Despawn(GameObject& instance);
    // Back into the pool after delay seconds of game time; a delay of 0 or less is now.
    bool Despawn(GameObject& instance, float delay);
    // Every spawned copy of every prefab, now; pending delayed despawns are dropped.
    void DespawnAll();

    bool IsSpawned(const GameObject& instance) const;
    int CountSpawned() const;
    int CountDespawned() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Copy {
        Ref<GameObject> object;
        size_t prefab = 0;        // index into m_prefabs
        uint32_t generation = 0;  // counts the spawns of this copy
        bool spawned = false;
    };
    struct PendingDespawn {
        Ref<GameObject> object;
        uint32_t generation;
        double due;  // game time
    };

    size_t PrefabIndex(const GameObject& prefab);
    Copy* FindCopy(const GameObject& instance);
    const Copy* FindCopy(const GameObject& instance) const;
    Copy* SpawnedCopy(const GameObject& instance);
    Copy* TakeDespawned(size_t prefab);
    Copy& MakeCopy(size_t prefab);
    void Park(Copy& copy);
    void ForgetDestroyed();

    std::vector<Ref<GameObject>> m_prefabs;  // `prefabs` plus those met at spawn time
    std::deque<Copy> m_copies;               // stable addresses while the pool grows
    std::deque<Copy*> m_waiting;             // despawned copies, the longest-parked first
    std::vector<PendingDespawn> m_pending;
};

}  // namespace eng
