/*
 * Forwards to the current App's PoolService. Lookup and removal tolerate a missing App or service,
 * so a pool may be destroyed after either is gone, while adding needs a current App.
 */
#include "engine/pool/PoolManager.h"

#include "engine/scene/App.h"
#include "engine/pool/PoolService.h"

namespace eng {

SpawnPool* PoolManager::Pools(const std::string& poolName) {
    if (!App::HasCurrent()) return nullptr;
    PoolService* service = App::Current().FindService<PoolService>();
    return service ? service->Find(poolName) : nullptr;
}

void PoolManager::Add(SpawnPool& pool) { App::Current().Service<PoolService>().Add(pool); }

void PoolManager::Remove(SpawnPool& pool) {
    if (!App::HasCurrent()) return;
    if (PoolService* service = App::Current().FindService<PoolService>()) service->Remove(pool);
}

}  // namespace eng
