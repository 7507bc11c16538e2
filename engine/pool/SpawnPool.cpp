/*
 * Moves copies between two states: out in the scene, or parked and queued in m_waiting. The queue
 * points at records inside m_copies, so those records must not move while the pool lives. Spawn
 * takes from the queue or makes a copy; Despawn, DespawnAll, the delay check in Update and
 * preloading in Awake all end in Park. A generation number ties each delayed despawn to one use of
 * a copy.
 */
#include "engine/pool/SpawnPool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/pool/PoolManager.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"

namespace eng {

void SpawnPool::VisitFields(FieldVisitor& f) {
    f("poolName", poolName);
    f("prefabs", prefabs);
    f("preloadAmount", preloadAmount);
}

// ---- Lifecycle

void SpawnPool::Awake() {
    PoolManager::Add(*this);
    for (const Ref<GameObject>& prefab : prefabs) {
        if (!prefab) continue;
        size_t index = PrefabIndex(*prefab);
        // With preloadAmount 3 and two different prefabs, six inactive copies are queued. A prefab
        // listed twice is preloaded twice under one index.
        for (int i = 0; i < preloadAmount; ++i) Park(MakeCopy(index));
    }
}

void SpawnPool::Update() {
    if (m_pending.empty()) return;
    const double now = Time::timeAsDouble();
    // Collect first: despawning may run callbacks that despawn again.
    std::vector<PendingDespawn> due;
    std::erase_if(m_pending, [&](const PendingDespawn& p) {
        if (p.due > now) return false;
        due.push_back(p);
        return true;
    });
    for (const PendingDespawn& p : due) {
        if (!p.object) continue;
        Copy* copy = FindCopy(*p.object);
        // Checked only now, because parking an earlier entry may have run code that changed this
        // copy. A delay set at generation 4 is skipped once the copy is out again as generation 5.
        if (copy && copy->spawned && copy->generation == p.generation) Park(*copy);
    }
}

void SpawnPool::OnDestroy() { PoolManager::Remove(*this); }

// ---- Spawning

GameObject* SpawnPool::Spawn(const GameObject& prefab, const Vector3& position, const Quaternion& rotation,
                             Transform* parent) {
    ForgetDestroyed();
    size_t index = PrefabIndex(prefab);
    Copy* copy = TakeDespawned(index);
    if (!copy) copy = &MakeCopy(index);
    if (!copy->object) return nullptr;
    GameObject& object = *copy->object;
    copy->spawned = true;
    ++copy->generation;
    // The parent is set before the world position and rotation, so these are worked out against
    // the new parent. Activation comes last, so the object becomes active already in place.
    object.transform().SetParent(parent ? parent : &transform(), false);
    object.transform().position(position);
    object.transform().rotation(rotation);
    object.transform().localScale(prefab.transform().localScale());
    object.SetActive(true);
    return &object;
}

GameObject* SpawnPool::Spawn(const std::string& prefabName, const Vector3& position, const Quaternion& rotation,
                             Transform* parent) {
    // Searches m_prefabs, so a template that joined through an earlier Spawn is found too; of
    // equal names, the first wins.
    for (const Ref<GameObject>& prefab : m_prefabs)
        if (prefab && prefab->name() == prefabName) return Spawn(*prefab, position, rotation, parent);
    Log::Warning("SpawnPool " + poolName + " has no prefab named " + prefabName);
    return nullptr;
}

bool SpawnPool::Despawn(GameObject& instance) {
    Copy* copy = SpawnedCopy(instance);
    if (!copy) return false;
    Park(*copy);
    return true;
}

bool SpawnPool::Despawn(GameObject& instance, float delay) {
    if (delay <= 0.0f) return Despawn(instance);
    Copy* copy = SpawnedCopy(instance);
    if (!copy) return false;
    // One copy may have several delays pending: the earliest parks it, and the later ones then
    // find it despawned or in a newer generation.
    m_pending.push_back({copy->object, copy->generation, Time::timeAsDouble() + delay});
    return true;
}

void SpawnPool::DespawnAll() {
    m_pending.clear();
    ForgetDestroyed();
    for (Copy& copy : m_copies)
        if (copy.spawned) Park(copy);
}

bool SpawnPool::IsSpawned(const GameObject& instance) const {
    const Copy* copy = FindCopy(instance);
    return copy && copy->spawned;
}

int SpawnPool::CountSpawned() const {
    return static_cast<int>(std::count_if(m_copies.begin(), m_copies.end(),
                                          [](const Copy& c) { return c.object && c.spawned; }));
}

int SpawnPool::CountDespawned() const {
    return static_cast<int>(std::count_if(m_copies.begin(), m_copies.end(),
                                          [](const Copy& c) { return c.object && !c.spawned; }));
}

// ---- Bookkeeping

size_t SpawnPool::PrefabIndex(const GameObject& prefab) {
    for (size_t i = 0; i < m_prefabs.size(); ++i)
        if (m_prefabs[i] == &prefab) return i;
    m_prefabs.emplace_back(prefab);
    return m_prefabs.size() - 1;
}

SpawnPool::Copy* SpawnPool::FindCopy(const GameObject& instance) {
    for (Copy& copy : m_copies)
        if (copy.object == &instance) return &copy;
    return nullptr;
}

const SpawnPool::Copy* SpawnPool::FindCopy(const GameObject& instance) const {
    for (const Copy& copy : m_copies)
        if (copy.object == &instance) return &copy;
    return nullptr;
}

// The copy of instance while it is spawned; null with a warning for anything else.
SpawnPool::Copy* SpawnPool::SpawnedCopy(const GameObject& instance) {
    Copy* copy = FindCopy(instance);
    if (copy && copy->spawned) return copy;
    Log::Warning("SpawnPool " + poolName + ": " + instance.name() + " is not a spawned copy of this pool");
    return nullptr;
}

SpawnPool::Copy* SpawnPool::TakeDespawned(size_t prefab) {
    for (auto it = m_waiting.begin(); it != m_waiting.end(); ++it) {
        // Copies of other prefabs are passed over: in a queue of A, B, A, a request for B takes
        // the second and leaves the others in order.
        if ((*it)->prefab != prefab || !(*it)->object) continue;
        Copy* copy = *it;
        m_waiting.erase(it);
        return copy;
    }
    return nullptr;
}

SpawnPool::Copy& SpawnPool::MakeCopy(size_t prefab) {
    Copy copy;
    copy.prefab = prefab;
    if (const Ref<GameObject>& original = m_prefabs[prefab]) {
        GameObject* object = Instantiate(*original, &transform());
        if (object) {
            object->SetActive(false);
        }
        copy.object = object;
    }
    // The record is stored even when no object was made; Spawn then returns null.
    m_copies.push_back(copy);
    return m_copies.back();
}

// Inactive, under the pool, at the back of the queue of waiting copies.
void SpawnPool::Park(Copy& copy) {
    copy.spawned = false;
    if (!copy.object) return;
    copy.object->SetActive(false);
    copy.object->transform().SetParent(&transform(), false);
    // The search keeps a copy from being queued twice, which could hand one object to two callers.
    if (std::find(m_waiting.begin(), m_waiting.end(), &copy) == m_waiting.end()) m_waiting.push_back(&copy);
}

// Copies that other code destroyed leave the pool; the deque keeps the survivors' addresses.
void SpawnPool::ForgetDestroyed() {
    // The queue is cleaned before any record is popped, or it would keep pointers to removed
    // records. A dead record with live ones behind it stays, since erasing from the middle would
    // move its neighbours.
    std::erase_if(m_waiting, [](const Copy* c) { return !c->object; });
    while (!m_copies.empty() && !m_copies.back().object) m_copies.pop_back();
}

}  // namespace eng
