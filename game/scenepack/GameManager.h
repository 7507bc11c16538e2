#pragma once
// The themed level's manager. It lives in the level's entry scene, loads the village from there
// and stays across the level's scenes (the first copy wins), placing the cat in each scene that
// loads: at the village spawn the first time, at the door it last left the village through, at
// the spawn of the house its door leads to, at the pyramid's or the temple's spawn. A scene
// outside the level ends it: the manager goes with the cat.
//
//   Awake: the first copy keeps itself across loads; a later one destroys itself
//   Start: loads the village, listens for scene loads
//   a scene loads: its position in the level's list (ScenePackList) says how to place the cat
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Statics.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/scenepack/HouseTypesEnum.h"

namespace cat::scenepack {

class GameManager : public eng::Behaviour {
    PAW_COMPONENT_AS(GameManager, "ScenePack.GameManager")
    static constexpr float kHouseVolume = 0.3f;

    eng::Vector3 LastDoor;  // where the cat comes back into the village
    eng::Quaternion PlayerRotation;
    HouseTypesEnum HouseTypeTarget = HouseTypesEnum::BigHouse;
    eng::Ref<eng::GameObject> VillageSpawn;
    eng::Ref<eng::GameObject> BigHouseSpawn;
    eng::Ref<eng::GameObject> MedHouseSpawn;
    eng::Ref<eng::GameObject> SmallHouseSpawn;
    eng::Ref<eng::GameObject> PyramidSpawn;
    eng::Ref<eng::GameObject> TempleSpawn;
    bool firstSpawn = true;
    int lastLevel = 0;  // the level's index of the last scene of the level entered

    static inline eng::Ref<GameManager> Instance;

    void VisitFields(eng::FieldVisitor& f) override;

    static void ResetStatics() { Instance = nullptr; }
    static inline eng::StaticsRegistration s_statics{&GameManager::ResetStatics};  // every new App calls it

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(eng::Scene& scene);
    void PlaceInHouse(eng::GameObject& player);
    static eng::GameObject* PlaceAtSpawn(eng::GameObject& player);
    static void Place(eng::GameObject& player, const eng::Vector3& position, const eng::Quaternion& rotation);

    eng::EventConnection m_sceneLoaded;  // from Start for the manager's life
};

}  // namespace cat::scenepack
