#pragma once
// Pools by name in the current App:
//     if (SpawnPool* pool = PoolManager::Pools("EffectPool")) pool->Spawn(...);
// A pool is known from the moment its object wakes until it is destroyed, by its current poolName.
// With two pools of one name the newer one answers.
#include <string>

namespace eng {

class SpawnPool;

class PoolManager {
public:
    static SpawnPool* Pools(const std::string& poolName);
    static bool IsPool(const std::string& poolName) { return Pools(poolName) != nullptr; }

    // Called by SpawnPool.
    static void Add(SpawnPool& pool);
    static void Remove(SpawnPool& pool);
};

}  // namespace eng
