#include "game/toys/RatManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Instantiate.h"

namespace cat {

void RatManager::VisitFields(eng::FieldVisitor& f) {
    f("RatPrefab", RatPrefab);
    f("SpawnPoints", SpawnPoints);
    f("MoveAreas", MoveAreas);
    f("MinRatNumber", MinRatNumber);
    f("CurrentRatNumber", CurrentRatNumber);
    f("SetVec", SetVec);
}

void RatManager::Awake() { Instance = this; }

eng::Vector3 RatManager::GetMovePoint() {
    if (MoveAreas.empty()) return transform().position();
    const auto& area = MoveAreas[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(MoveAreas.size())))];
    if (!area) return transform().position();
    const eng::Vector3 size = area->localScale();
    const float x = eng::Random::Range(-size.x / 2, size.x / 2);
    const float z = eng::Random::Range(-size.z / 2, size.z / 2);
    SetVec = eng::Vector3(x, 0, z);
    return area->position() + SetVec;
}

void RatManager::KillRat() {
    --CurrentRatNumber;
    if (CurrentRatNumber >= MinRatNumber) return;
    SpawnRat();
    ++CurrentRatNumber;
}

void RatManager::SpawnRat() {
    if (!RatPrefab || SpawnPoints.empty()) {
        eng::Log::Warning("RatManager: no rat template or spawn point to send a new rat from");
        return;
    }
    const auto& spawn = SpawnPoints[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(SpawnPoints.size())))];
    const eng::Vector3 at = spawn ? spawn->position() : transform().position();
    eng::GameObject* rat = eng::Instantiate(*RatPrefab, at, RatPrefab->transform().rotation(), &transform());
    rat->name("Rat");
    rat->SetActive(true);
}

}  // namespace cat
