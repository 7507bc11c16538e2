#pragma once
// The App owns scenes, the clock, coroutines, services and backends. Static facades (Time,
// SceneManager, PlayerPrefs, Screen, Input...) forward to the current App. A new App resets
// every registered process-wide static, so each test starts as a fresh process would.
//
// Frame order (Step):
//   1. clock advances (scaled, capped at maximumDeltaTime)        Time
//   2. services sample input and capture devices                 OnFrameBegin
//   3. Start of behaviours that have not started
//   4. fixed steps: FixedUpdate → services (physics, contacts) → FixedStep waits;
//      then services place the drawn poses between the last two steps  OnFixedStepsDone
//   5. Update
//   6. coroutines and delayed calls that are due
//   7. services animate: animators (events, state hooks), then     OnAnimate
//      one-clip animations, then tweens
//   8. LateUpdate
//   9. services render (visibility callbacks)                    OnRender
//  10. OnGUI pass
//  11. end-of-frame waits
//  12. services finish the frame (audio mixing)                  OnFrameEnd
//  13. deferred destroys, scene loads and activation
//
// Time scale 0 (the panels that pause the game): the scaled frame time is 0, so no fixed step
// runs (no physics, no FixedUpdate, no FixedStep waits), animators in the Normal update mode,
// one-clip animations and game-time tweens stand still, and game-time waits and delayed calls
// do not come due. Real-time tweens, animators in the UnscaledTime mode and real-time waits run
// on the real frame time. Update, LateUpdate and OnGUI still run every frame.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/AppService.h"
#include "engine/core/RunControl.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/TimeState.h"
#include "engine/scene/CoScheduler.h"
#include "engine/scene/ObjectTable.h"
#include "engine/scene/Ref.h"

namespace eng {

class Behaviour;
class GameObject;
class Object;
class PrefsStore;
class Scene;
class SceneRuntime;

struct AppConfig {
    std::string assetRoot;         // folder holding scenes/, config/...; empty: PAWVELLA_ASSETS or ./assets
    std::string dataFolder;        // per-app data folder; empty: the platform's default
    bool headless = true;
    float frameDeltaTime = 1.0f / 60.0f;  // the virtual clock's frame step (headless)
    std::optional<uint32_t> seed;  // random seed; none: seeded from the system
    bool openStore = true;         // open the persistent store in the data folder
};

class App {
public:
    explicit App(AppConfig config = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    static App& Current();
    static bool HasCurrent();

    const AppConfig& config() const { return m_config; }
    TimeState& time() { return m_time; }
    CoScheduler& coroutines() { return m_coroutines; }
    ObjectTable& objects() { return m_objects; }
    SceneRuntime& scenes() { return *m_scenes; }
    PrefsStore* store() { return m_store.get(); }
    const std::string& assetRoot() const { return m_assetRoot; }
    std::string AssetPath(const std::string& relative) const;

    // One frame with the given real elapsed time.
    void Step(float realDeltaTime);
    // One frame with the virtual clock's step.
    void Step() { Step(m_config.frameDeltaTime); }
    void StepFrames(int frames);

    // App suspended (true) or resumed (false) by the operating system.
    void SetPaused(bool paused);
    bool paused() const { return m_paused; }

    void Quit() { Service<RunControl>().quitRequested = true; }
    bool quitRequested() { return Service<RunControl>().quitRequested; }
    int targetFrameRate() { return Service<RunControl>().targetFrameRate; }

    // The service of type T, made on first use; FindService does not make one.
    template <class T>
    T& Service() { return m_services.Get<T>(); }
    template <class T>
    T* FindService() { return m_services.Find<T>(); }
    void AddService(std::type_index type, std::unique_ptr<AppService> service) { m_services.Add(type, std::move(service)); }
    ServiceRegistry& services() { return m_services; }

    // Called by objects and behaviours.
    void BehaviourEnabled(Behaviour* behaviour);
    void RequestDestroy(Object* object, float delay);
    void DestroyImmediate(Object* object);
    void ForEachBehaviour(const std::function<void(Behaviour&)>& fn);
    void NotifySceneUnloading(Scene& scene);
    // While a scene file is being instantiated, Awake waits until every object exists.
    bool loadingObjects() const { return m_loadingObjects; }
    void loadingObjects(bool value) { m_loadingObjects = value; }

private:
    void AdvanceClock(float realDeltaTime);
    void ForEachService(void (*fn)(AppService&));
    void RunStarts();
    void RunFixedSteps();
    void CallList(std::vector<RefBase>& list, unsigned bit);
    void RunDestroys();
    void DestroyNow(Object* object);
    void DestroyGameObject(GameObject& root);
    void RetireBehaviour(Behaviour& behaviour);

    AppConfig m_config;
    std::string m_assetRoot;
    TimeState m_time;
    ObjectTable m_objects;
    CoScheduler m_coroutines;
    std::unique_ptr<PrefsStore> m_store;
    std::unique_ptr<SceneRuntime> m_scenes;
    ServiceRegistry m_services;

    std::vector<RefBase> m_toStart;
    std::vector<RefBase> m_update, m_fixedUpdate, m_lateUpdate, m_gui;
    struct PendingDestroy {
        RefBase object;
        double due;
    };
    std::vector<PendingDestroy> m_destroyQueue;
    double m_fixedAccumulator = 0;
    bool m_paused = false;
    bool m_loadingObjects = false;
    App* m_previous = nullptr;
};

}  // namespace eng
