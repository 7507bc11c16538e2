#include "engine/scene/App.h"

#include <algorithm>
#include <cstdlib>
#include <random>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/io/BuildSettings.h"
#include "engine/io/DataFolder.h"
#include "engine/io/IoLog.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/PrefsStore.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/TagManager.h"
#include "engine/scene/Transform.h"

namespace eng {
namespace {

// Returned by reference so that the constructor and destructor can assign the slot through it.
App*& CurrentApp() {
    static App* current = nullptr;
    return current;
}

// An environment variable that is set but empty counts as unset, and the last fallback is relative
// to the working directory.
std::string ResolveAssetRoot(const std::string& configured) {
    if (!configured.empty()) return configured;
    if (const char* env = std::getenv("PAWVELLA_ASSETS"); env && *env) return env;
    return "assets";
}

// The behaviours of these objects, as references that survive callbacks destroying things.
std::vector<RefBase> BehavioursOf(const std::vector<RefBase>& objects) {
    std::vector<RefBase> behaviours;
    for (auto& ref : objects)
        if (auto* go = static_cast<GameObject*>(ref.GetObject()))
            for (auto& c : go->components())
                if (c->IsBehaviour()) behaviours.emplace_back(c.get());
    return behaviours;
}

// Every object of a subtree, parents before children.
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().children()) CollectSubtree(child->gameObject(), out);
}

}  // namespace

App& App::Current() {
    App* app = CurrentApp();
    if (!app) Log::Fatal("no App is running");
    return *app;
}

bool App::HasCurrent() { return CurrentApp() != nullptr; }

// Apps nest like a stack: m_previous is a raw pointer, so the newest App has to be destroyed
// first. The process-wide slots are redirected before anything below runs, and the asset root is
// resolved before the AssetPath calls at the end.
App::App(AppConfig config) : m_config(std::move(config)) {
    m_previous = CurrentApp();
    CurrentApp() = this;
    ObjectTable::Current() = &m_objects;
    Time::Current() = &m_time;
    ServiceRegistry::CurrentSlot() = &m_services;
    Statics::ResetAll();
    IoLog::SetSink([](IoLog::Level level, const std::string& text) {
        if (level == IoLog::Level::Error)
            Log::Error(text);
        else
            Log::Warning(text);
    });

    m_assetRoot = ResolveAssetRoot(m_config.assetRoot);
    // The test is for a seed being present, not for its value, so a configured seed of 0 is used
    // as given.
    Random::InitState(m_config.seed ? *m_config.seed : std::random_device{}());
    if (!m_config.dataFolder.empty()) DataFolder::SetRoot(m_config.dataFolder);
    if (m_config.openStore) {
        m_store = std::make_unique<PrefsStore>();
        auto path = DataFolder::Path() / PrefsStore::DefaultFileName;
        // Said once, here; the store stays set while closed, so the game reads defaults and no
        // other part tries the file again.
        if (!m_store->Open(path)) Log::Error(m_store->LastError());
    }
    // With openStore off this passes null.
    PlayerPrefs::SetStore(m_store.get());

    m_scenes = std::make_unique<SceneRuntime>();
    m_scenes->LoadBuildSettings(m_assetRoot);
    BuildSettings::Load(AssetPath("config/build.json"));
    TagManager::Load(AssetPath("config/tags_layers.json"));
}

App::~App() {
    // Objects go first, while their services, store and clock still exist.
    m_scenes->DestroyEverything();
    // Suspended sequences and delayed calls may hold references to services, so they are dropped
    // before the services are.
    m_coroutines.Clear();
    m_services.Clear();
    Assets::ClearCache();
    // PlayerPrefs holds a raw pointer to the store, so it is cleared before the store is freed.
    PlayerPrefs::SetStore(nullptr);
    if (m_store) m_store->Close();
    m_store.reset();
    IoLog::SetSink(nullptr);
    ObjectTable::Current() = m_previous ? &m_previous->m_objects : nullptr;
    Time::Current() = m_previous ? &m_previous->m_time : nullptr;
    ServiceRegistry::CurrentSlot() = m_previous ? &m_previous->m_services : nullptr;
    CurrentApp() = m_previous;
}

// With the root "assets", "config/build.json" becomes "assets/config/build.json". An empty path or
// one starting with '/' comes back unchanged.
std::string App::AssetPath(const std::string& relative) const {
    if (relative.empty() || relative.front() == '/') return relative;
    return m_assetRoot + "/" + relative;
}

// Quit is checked between frames, so a frame that asks to quit still runs to its end.
void App::StepFrames(int frames) {
    for (int i = 0; i < frames && !quitRequested(); ++i) Step();
}

void App::Step(float realDeltaTime) {
    AdvanceClock(realDeltaTime);
    ForEachService([](AppService& s) { s.OnFrameBegin(); });
    RunStarts();
    RunFixedSteps();
    ForEachService([](AppService& s) { s.OnFixedStepsDone(); });
    CallList(m_update, Behaviour::kUpdate);
    m_coroutines.ResumeFrameWaits();
    m_coroutines.RunDueInvokes();
    ForEachService([](AppService& s) { s.OnAnimate(); });
    CallList(m_lateUpdate, Behaviour::kLateUpdate);
    ForEachService([](AppService& s) { s.OnRender(); });
    CallList(m_gui, Behaviour::kOnGUI);
    m_coroutines.ResumeEndOfFrame();
    ForEachService([](AppService& s) { s.OnFrameEnd(); });
    // Destroys run before scene loads, so objects whose destruction is due are gone by the time a
    // pending scene is brought in.
    RunDestroys();
    m_scenes->ProcessPendingLoads(m_config.headless);
}

void App::AdvanceClock(float realDeltaTime) {
    TimeState& t = m_time;
    realDeltaTime = std::max(0.0f, realDeltaTime);
    t.unscaledDeltaTime = realDeltaTime;
    t.unscaledTime += realDeltaTime;
    t.realtimeSinceStartup += realDeltaTime;
    // The cap applies before the scale: with a maximum of 0.1 and a scale of 2, a real frame of
    // 0.5 gives 0.2 of game time, while the unscaled clocks advance by the full 0.5.
    t.deltaTime = std::min(realDeltaTime, t.maximumDeltaTime) * t.timeScale;
    t.time += t.deltaTime;
    ++t.frameCount;
}

void App::ForEachService(void (*fn)(AppService&)) {
    // By index: a service may create another one while it runs.
    for (size_t i = 0; i < m_services.size(); ++i) fn(m_services.at(i));
}

void App::RunStarts() {
    // Behaviours enabled while this runs (by another Start) start in this pass too.
    for (size_t i = 0; i < m_toStart.size(); ++i) {
        auto* b = static_cast<Behaviour*>(m_toStart[i].GetObject());
        // The queue may hold a behaviour twice, if it was disabled and enabled again before its
        // Start; m_started filters out the second entry. One that is disabled now is dropped, and
        // BehaviourEnabled queues it again later because it is still not started.
        if (!b || b->m_started || !b->m_enableCalled || b->m_destroyRequested) continue;
        // Set before the call, so that a behaviour which toggles itself inside Start is not queued
        // for a second one.
        b->m_started = true;
        b->Start();
    }
    m_toStart.clear();
}

void App::RunFixedSteps() {
    TimeState& t = m_time;
    m_fixedAccumulator += t.deltaTime;
    while (m_fixedAccumulator >= t.fixedDeltaTime && t.fixedDeltaTime > 0) {
        m_fixedAccumulator -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        // Raised before the callbacks because ResumeFixedStep compares waiting sequences against
        // this count.
        ++t.fixedStepCount;
        t.inFixedStep = true;
        CallList(m_fixedUpdate, Behaviour::kFixedUpdate);
        ForEachService([](AppService& s) { s.OnFixedStep(); });
        m_coroutines.ResumeFixedStep();
        t.inFixedStep = false;
    }
}

// Calls one callback on the behaviours of a list; bit must be the one that belongs to that list.
// Entries are only appended while callbacks run and are erased after the loop, so the indices stay
// valid.
void App::CallList(std::vector<RefBase>& list, unsigned bit) {
    bool dirty = false;
    const size_t count = list.size();  // behaviours added meanwhile wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        auto* b = static_cast<Behaviour*>(list[i].GetObject());
        if (!b) {
            dirty = true;
            continue;
        }
        // Skipped entries keep their place: a disabled behaviour resumes in the same order when
        // enabled again, and one enabled after RunStarts gets no update before its Start.
        if (!b->m_enableCalled || b->m_destroyRequested || !b->m_started) continue;
        switch (bit) {
            case Behaviour::kUpdate: b->Update(); break;
            case Behaviour::kFixedUpdate: b->FixedUpdate(); break;
            case Behaviour::kLateUpdate: b->LateUpdate(); break;
            case Behaviour::kOnGUI: b->OnGUI(); break;
            default: break;
        }
        // The base callback clears its bit: that behaviour does not need this list.
        auto* still = static_cast<Behaviour*>(list[i].GetObject());
        // Looked up afresh because the callback may have destroyed the behaviour. The cleared bit
        // in m_overridden also stops BehaviourEnabled from adding it to this list again.
        if (still && !(still->m_overridden & bit)) {
            still->m_inLists &= ~bit;
            list[i].Reset();
            dirty = true;
        }
    }
    if (dirty)
        list.erase(std::remove_if(list.begin(), list.end(), [](const RefBase& r) { return !r.GetObject(); }),
                   list.end());
}

// Runs on each enable. Disabling does not take a behaviour out of the lists, so m_inLists records
// where it already is and prevents a second entry, which would call it twice per frame.
void App::BehaviourEnabled(Behaviour* behaviour) {
    if (!behaviour->m_started) m_toStart.emplace_back(behaviour);
    auto join = [&](std::vector<RefBase>& list, unsigned bit) {
        if ((behaviour->m_overridden & bit) && !(behaviour->m_inLists & bit)) {
            behaviour->m_inLists |= bit;
            list.emplace_back(behaviour);
        }
    };
    join(m_update, Behaviour::kUpdate);
    join(m_fixedUpdate, Behaviour::kFixedUpdate);
    join(m_lateUpdate, Behaviour::kLateUpdate);
    join(m_gui, Behaviour::kOnGUI);
}

// Repeating the current state does nothing. Behaviours are told before services.
void App::SetPaused(bool paused) {
    if (m_paused == paused) return;
    m_paused = paused;
    ForEachBehaviour([paused](Behaviour& b) {
        if (b.isActiveAndEnabled()) b.OnApplicationPause(paused);
    });
    // Written out because ForEachService takes a plain function pointer, which cannot capture
    // paused.
    for (size_t i = 0; i < m_services.size(); ++i) m_services.at(i).OnPause(paused);
}

// Collects first and calls afterwards, since fn may change scenes or components. Behaviours added
// by fn are not visited, those destroyed by it are skipped, and disabled ones are included, so
// callers filter for themselves.
void App::ForEachBehaviour(const std::function<void(Behaviour&)>& fn) {
    std::vector<RefBase> all;
    auto collect = [&](const Scene& scene) {
        for (auto& object : scene.objects())
            for (auto& component : object->components())
                if (component->IsBehaviour()) all.emplace_back(component.get());
    };
    for (auto& scene : m_scenes->loaded()) collect(*scene);
    collect(m_scenes->dontDestroyScene());
    for (auto& ref : all)
        if (auto* b = static_cast<Behaviour*>(ref.GetObject())) fn(*b);
}

void App::RequestDestroy(Object* object, float delay) {
    if (!object || object->m_destroyRequested) return;
    if (dynamic_cast<Transform*>(object)) {
        Log::Warning("a Transform cannot be destroyed; destroy its GameObject instead");
        return;
    }
    // A delayed request leaves the flag clear, so the object keeps running until it is due and a
    // later immediate request is still accepted. The older entry then finds its object gone.
    if (delay <= 0) object->m_destroyRequested = true;
    // The delay counts in game time: requested at 10 with a delay of 2, the object is due at 12,
    // and a time scale of 0 holds it back.
    m_destroyQueue.push_back({RefBase(object), m_time.time + std::max(0.0f, delay)});
}

void App::RunDestroys() {
    // OnDestroy may destroy more objects; those due now go in the same pass.
    for (size_t i = 0; i < m_destroyQueue.size(); ++i) {
        if (m_destroyQueue[i].due > m_time.time) continue;
        Object* object = m_destroyQueue[i].object.GetObject();
        // Emptied before DestroyNow, whose callbacks may grow the queue and move its entries. The
        // empty handle also marks the entry for the erase below.
        m_destroyQueue[i].object.Reset();
        if (object) DestroyNow(object);
    }
    m_destroyQueue.erase(std::remove_if(m_destroyQueue.begin(), m_destroyQueue.end(),
                                        [](const PendingDestroy& d) { return !d.object.handle(); }),
                         m_destroyQueue.end());
}

// Runs the callbacks and frees the object before returning, without the queue, so the caller's
// pointer is dead afterwards.
void App::DestroyImmediate(Object* object) {
    if (object) DestroyNow(object);
}

void App::DestroyNow(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyGameObject(*go);
        return;
    }
    auto* component = dynamic_cast<Component*>(object);
    if (!component || dynamic_cast<Transform*>(component)) return;
    // Retired while still attached, so OnDisable and OnDestroy can reach the GameObject.
    if (auto* b = dynamic_cast<Behaviour*>(component)) RetireBehaviour(*b);
    component->m_destroyRequested = true;
    component->gameObject().RemoveComponent(component);
}

void App::RetireBehaviour(Behaviour& b) {
    b.m_destroyRequested = true;
    if (b.m_enableCalled) b.Disable();
    m_coroutines.StopAll(&b);
    m_coroutines.CancelInvoke(&b);
    if (b.m_awoken) b.OnDestroy();
}

void App::DestroyGameObject(GameObject& root) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    std::vector<RefBase> objects(subtree.begin(), subtree.end());
    for (GameObject* go : subtree) go->m_destroyRequested = true;
    // Disable everything first, then destroy, as a scene unload does. Each pass collects afresh:
    // OnDisable may have added components.
    for (auto& ref : BehavioursOf(objects))
        if (auto* b = static_cast<Behaviour*>(ref.GetObject()); b && b->m_enableCalled) b->Disable();
    for (auto& ref : BehavioursOf(objects))
        if (auto* b = static_cast<Behaviour*>(ref.GetObject())) RetireBehaviour(*b);
    auto* go = static_cast<GameObject*>(objects.front().GetObject());
    if (!go) return;
    go->transform().DetachFromParent();
    // Every member is unhooked from the tree first, so that no destructor reaches a freed parent
    // or child; then each scene gives its members up in one pass.
    std::unordered_map<Scene*, std::unordered_set<const GameObject*>> byScene;
    for (auto& ref : objects) {
        auto* member = static_cast<GameObject*>(ref.GetObject());
        if (!member || !member->scene()) continue;
        member->transform().m_parent = nullptr;
        member->transform().m_children.clear();
        byScene[member->scene()].insert(member);
    }
    for (auto& [scene, members] : byScene) {
        auto released = scene->Release(members);
        while (!released.empty()) released.pop_back();  // newest first
    }
}

void App::NotifySceneUnloading(Scene& scene) {
    for (size_t i = 0; i < m_services.size(); ++i) m_services.at(i).OnSceneUnloading(scene);
}

}  // namespace eng
