#pragma once
// Runs the App's timed sequences and delayed calls. Owned by the App; components reach it
// through Behaviour::StartCoroutine / Invoke.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Co.h"
#include "engine/scene/Ref.h"

namespace eng {

class Object;

struct CoState : CoWaitPoint {
    uint64_t id = 0;
    RefBase owner;
    bool hasOwner = false;
    std::string ownerName;
    Co::Handle root;
    bool running = false;
    bool cancelled = false;
};

class CoScheduler {
public:
    ~CoScheduler();

    // `ownerName` names the owner's object in the error logged for an uncaught exception.
    CoHandle Start(Co co, const Object* owner, std::string ownerName = {});
    void Stop(CoHandle handle);
    void StopAll(const Object* owner);
    bool IsRunning(CoHandle handle) const;
    size_t Count() const { return m_states.size(); }

    // Resume what is due at each stage of the frame.
    void ResumeFrameWaits();   // next frame, seconds, realtime, until
    void ResumeFixedStep();
    void ResumeEndOfFrame();

    // Delayed calls.
    uint64_t Invoke(const Object* owner, std::function<void()> fn, float delay, float repeatRate);
    void CancelInvoke(const Object* owner);
    void CancelInvoke(uint64_t id);
    bool IsInvoking(const Object* owner) const;
    void RunDueInvokes();

    void Clear();

    static CoScheduler& Current();

private:
    void Resume(CoState& state);
    static bool UntilDue(CoState& state);
    static void ReportUncaught(const CoState& state);
    void Destroy(std::unique_ptr<CoState>& state);
    void Sweep();
    template <class Pred>
    void ResumeWhere(Pred due);

    struct Invocation {
        uint64_t id;
        RefBase owner;
        bool hasOwner;
        double due;
        float repeatRate;  // < 0: once
        std::function<void()> fn;
        bool cancelled = false;
    };

    std::vector<std::unique_ptr<CoState>> m_states;
    std::vector<std::shared_ptr<Invocation>> m_invokes;
    uint64_t m_nextId = 0;
    int m_resumeDepth = 0;
};

}  // namespace eng
