/*
 * Searches from the back of the list, so when the newest of two equally named pools is removed,
 * the older one answers again. Adding and removing also sweep out references that have become
 * null.
 */
#include "engine/pool/PoolService.h"

#include <algorithm>

#include "engine/pool/SpawnPool.h"

namespace eng {

SpawnPool* PoolService::Find(const std::string& poolName) const {
    for (auto it = m_pools.rbegin(); it != m_pools.rend(); ++it)
        if (*it && (*it)->poolName == poolName) return it->get();
    return nullptr;
}

void PoolService::Add(SpawnPool& pool) {
    std::erase_if(m_pools, [](const Ref<SpawnPool>& p) { return !p; });
    m_pools.emplace_back(pool);
}

void PoolService::Remove(SpawnPool& pool) {
    std::erase_if(m_pools, [&](const Ref<SpawnPool>& p) { return !p || p == &pool; });
}

}  // namespace eng
