#include "game/scenepack/GameManager.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/InstanceSlot.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/scenepack/ScenePackList.h"

namespace cat::scenepack {

void GameManager::VisitFields(eng::FieldVisitor& f) {
    f("LastDoor", LastDoor);
    f("PlayerRotation", PlayerRotation);
    f("HouseTypeTarget", HouseTypeTarget);
    f("VillageSpawn", VillageSpawn);
    f("BigHouseSpawn", BigHouseSpawn);
    f("MedHouseSpawn", MedHouseSpawn);
    f("SmallHouseSpawn", SmallHouseSpawn);
    f("PyramidSpawn", PyramidSpawn);
    f("TempleSpawn", TempleSpawn);
    f("firstSpawn", firstSpawn);
    f("lastLevel", lastLevel);
}

void GameManager::Awake() { eng::InstanceSlot::KeepFirst(Instance, this); }

void GameManager::Start() {
    if (Instance.get() != this) return;
    firstSpawn = true;
    m_sceneLoaded = eng::SceneManager::sceneLoaded().Connect(
        [this](eng::Scene& scene, eng::LoadSceneMode) { OnSceneLoaded(scene); });
    ScenePackList::Load(ScenePackList::Village);
}

void GameManager::OnDestroy() {
    eng::InstanceSlot::Release(Instance, this);
}

void GameManager::Place(eng::GameObject& player, const eng::Vector3& position, const eng::Quaternion& rotation) {
    player.transform().position(position);
    player.transform().rotation(rotation);
    if (auto* body = player.GetComponent<eng::Rigidbody>()) body->velocity(eng::Vector3::zero());
}

eng::GameObject* GameManager::PlaceAtSpawn(eng::GameObject& player) {
    eng::GameObject* spawn = eng::GameObject::FindWithTag("Spawn");
    if (spawn)
        Place(player, spawn->transform().position(), spawn->transform().rotation());
    else
        eng::Log::Warning("themed level: the scene has no object tagged \"Spawn\"");
    return spawn;
}

void GameManager::OnSceneLoaded(eng::Scene& scene) {
    const int index = ScenePackList::IndexOf(scene.name());
    if (index < 0) {  // the cat left the level
        eng::Object::Destroy(&gameObject());
        return;
    }
    if (index == ScenePackList::Entry) {  // the level entered again: on to the village
        ScenePackList::Load(ScenePackList::Village);
        return;
    }
    eng::GameObject* player = eng::GameObject::FindWithTag("Animal");
    if (!player) {
        eng::Log::Warning("themed level: no cat (tagged \"Animal\") in " + scene.name());
        return;
    }
    if (firstSpawn) {
        VillageSpawn = PlaceAtSpawn(*player);
        LastDoor = player->transform().position();
        PlayerRotation = player->transform().rotation();  // facing as the spawn faces
        firstSpawn = false;
    }
    switch (index) {
        case ScenePackList::Village:
            Place(*player, LastDoor, PlayerRotation);
            break;
        case ScenePackList::Houses:
            if (auto* source = GetComponent<eng::AudioSource>()) source->volume = kHouseVolume;
            PlaceInHouse(*player);
            break;
        case ScenePackList::Pyramid:
            PyramidSpawn = PlaceAtSpawn(*player);
            break;
        case ScenePackList::Temple:
            TempleSpawn = PlaceAtSpawn(*player);
            break;
        default:
            break;
    }
    lastLevel = index;
}

void GameManager::PlaceInHouse(eng::GameObject& player) {
    const char* name = HouseTypeTarget == HouseTypesEnum::SmallHouse ? "Small_House_Spawn"
                       : HouseTypeTarget == HouseTypesEnum::MedHouse ? "Med_House_Spawn"
                                                                      : "Big_House_Spawn";
    eng::GameObject* spawn = eng::GameObject::Find(name);
    if (!spawn) {
        eng::Log::Warning(std::string("themed level: the houses have no \"") + name + "\"");
        return;
    }
    Place(player, spawn->transform().position(), spawn->transform().rotation());
    eng::Ref<eng::GameObject>& slot = HouseTypeTarget == HouseTypesEnum::SmallHouse ? SmallHouseSpawn
                                 : HouseTypeTarget == HouseTypesEnum::MedHouse ? MedHouseSpawn
                                                                                : BigHouseSpawn;
    slot = spawn;
}

}  // namespace cat::scenepack
