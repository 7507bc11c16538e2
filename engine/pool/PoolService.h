#pragma once
// The per-App table of pools by name behind PoolManager.
#include <string>
#include <vector>

#include "engine/core/AppService.h"
#include "engine/scene/Ref.h"

namespace eng {

class SpawnPool;

class PoolService : public AppService {
public:
    // Matches each pool's current poolName, so a name set after the pool woke still counts.
    SpawnPool* Find(const std::string& poolName) const;
    void Add(SpawnPool& pool);
    void Remove(SpawnPool& pool);

private:
    std::vector<Ref<SpawnPool>> m_pools;  // in registration order, the newest last
};

}  // namespace eng
