/*
 * Keeps suspended coroutines and delayed calls, and resumes those that are due when the frame
 * reaches their stage. Stopping or finishing marks an entry as cancelled, and a later sweep frees
 * it, so lists are not cut while a sequence body is running. Owners are held as weak references:
 * work whose owner has gone is cancelled instead of run. Sequences and delayed calls draw their
 * ids from one counter.
 */
#include "engine/scene/CoScheduler.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/App.h"

namespace eng {

CoScheduler& CoScheduler::Current() { return App::Current().coroutines(); }

CoScheduler::~CoScheduler() { Clear(); }

// Call this from outside a sequence: a coroutine may be destroyed only while it is suspended.
void CoScheduler::Clear() {
    for (auto& s : m_states)
        if (s && s->root) s->root.destroy();
    m_states.clear();
    m_invokes.clear();
}

// Runs the sequence at once, up to its first wait, before returning. One that finishes without
// waiting is already freed when the caller gets the handle, unless Start was called from inside
// another sequence.
CoHandle CoScheduler::Start(Co co, const Object* owner, std::string ownerName) {
    Co::Handle root = co.Release();
    if (!root) return {};
    auto state = std::make_unique<CoState>();
    state->id = ++m_nextId;
    state->hasOwner = owner != nullptr;
    if (owner) state->owner.SetObject(owner);
    state->ownerName = std::move(ownerName);
    state->root = root;
    state->leaf = root;
    root.promise().state = state.get();
    // The body may start more sequences and make m_states reallocate; the state itself stays at
    // its address.
    CoState* raw = state.get();
    m_states.push_back(std::move(state));
    CoHandle handle{raw->id};
    Resume(*raw);
    Sweep();
    return handle;
}

void CoScheduler::Resume(CoState& state) {
    // Cleared first because the body sets its next wait while it runs.
    state.wait = {};
    state.running = true;
    ++m_resumeDepth;
    // Execution continues at the leaf, but the sequence counts as finished only when the root is
    // done.
    state.leaf.resume();
    --m_resumeDepth;
    state.running = false;
    if (!state.root.done()) return;
    state.cancelled = true;
    if (state.root.promise().exception) ReportUncaught(state);
}

void CoScheduler::ReportUncaught(const CoState& state) {
    const std::string owner = state.ownerName.empty() ? "no object" : "'" + state.ownerName + "'";
    std::string what = "an exception";
    // Rethrowing is the way to read a stored exception; one not derived from std::exception keeps
    // the generic text.
    try {
        std::rethrow_exception(state.root.promise().exception);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error("sequence on " + owner + " stopped by an uncaught exception: " + what);
}

// A predicate that throws resumes the sequence, which rethrows it at its `co_await Wait::Until`.
bool CoScheduler::UntilDue(CoState& state) {
    if (!state.wait.predicate) return true;
    try {
        return state.wait.predicate();
    } catch (...) {
        state.waitException = std::current_exception();
        return true;
    }
}

// A sequence that stops itself keeps running until its next wait and is not resumed after that.
void CoScheduler::Stop(CoHandle handle) {
    for (auto& s : m_states)
        if (s && s->id == handle.id) s->cancelled = true;
    Sweep();
}

// The match goes through the weak reference, so call this while the owner is still alive.
void CoScheduler::StopAll(const Object* owner) {
    for (auto& s : m_states)
        if (s && s->hasOwner && s->owner.GetObject() == owner) s->cancelled = true;
    Sweep();
}

bool CoScheduler::IsRunning(CoHandle handle) const {
    for (const auto& s : m_states)
        if (s && s->id == handle.id && !s->cancelled) return true;
    return false;
}

void CoScheduler::Destroy(std::unique_ptr<CoState>& state) {
    if (state->root) state->root.destroy();
    state.reset();
}

// Frees cancelled sequences, but never one that is running right now (it stopped itself):
// that one is freed once control is back here.
void CoScheduler::Sweep() {
    // A Start or Stop inside a running body ends up here; returning keeps the indices of the outer
    // walk valid.
    if (m_resumeDepth > 0) {
        return;
    }
    for (auto& s : m_states)
        if (s && s->cancelled && !s->running) Destroy(s);
    m_states.erase(std::remove(m_states.begin(), m_states.end(), nullptr), m_states.end());
}

template <class Pred>
void CoScheduler::ResumeWhere(Pred due) {
    // Walk by index over the entries present now; sequences started meanwhile wait their turn.
    size_t count = m_states.size();
    // The second bound covers a list that became shorter during the walk, for example when a
    // predicate stops a sequence.
    for (size_t i = 0; i < count && i < m_states.size(); ++i) {
        CoState* s = m_states[i].get();
        if (!s || s->cancelled || s->running) continue;
        if (s->hasOwner && !s->owner.GetObject()) {
            s->cancelled = true;
            continue;
        }
        if (due(*s)) Resume(*s);
    }
    Sweep();
}

void CoScheduler::ResumeFrameWaits() {
    const TimeState& t = Time::State();
    ResumeWhere([&](CoState& s) {
        // A sequence suspended in frame 7 is not looked at before frame 8, even if its wait is for
        // zero seconds.
        if (s.suspendedFrame >= t.frameCount) return false;
        switch (s.wait.kind) {
            case WaitKind::NextFrame: return true;
            case WaitKind::GameSeconds: return t.time >= s.wait.until;
            case WaitKind::RealSeconds: return t.realtimeSinceStartup >= s.wait.until;
            case WaitKind::Until: return UntilDue(s);
            default: return false;
        }
    });
}

void CoScheduler::ResumeFixedStep() {
    const TimeState& t = Time::State();
    ResumeWhere([&](CoState& s) {
        return s.wait.kind == WaitKind::FixedStep && s.suspendedFixedStep < t.fixedStepCount;
    });
}

void CoScheduler::ResumeEndOfFrame() {
    // There is no frame check here, so a wait begun earlier in this frame ends in this frame. One
    // begun during this pass waits for the next, as the walk visits an entry once.
    ResumeWhere([&](CoState& s) { return s.wait.kind == WaitKind::EndOfFrame; });
}

// The due time is in game time, and a negative delay counts as zero. A repeatRate of zero or less
// runs the call once.
uint64_t CoScheduler::Invoke(const Object* owner, std::function<void()> fn, float delay, float repeatRate) {
    auto inv = std::make_shared<Invocation>();
    inv->id = ++m_nextId;
    inv->hasOwner = owner != nullptr;
    if (owner) inv->owner.SetObject(owner);
    inv->due = Time::State().time + std::max(0.0f, delay);
    inv->repeatRate = repeatRate;
    inv->fn = std::move(fn);
    m_invokes.push_back(inv);
    return inv->id;
}

// Only marks the entries; RunDueInvokes skips and erases them, so cancelling from inside a delayed
// call is allowed.
void CoScheduler::CancelInvoke(const Object* owner) {
    for (auto& inv : m_invokes)
        if (inv->hasOwner && inv->owner.GetObject() == owner) inv->cancelled = true;
}

void CoScheduler::CancelInvoke(uint64_t id) {
    for (auto& inv : m_invokes)
        if (inv->id == id) inv->cancelled = true;
}

bool CoScheduler::IsInvoking(const Object* owner) const {
    for (const auto& inv : m_invokes)
        if (!inv->cancelled && inv->hasOwner && inv->owner.GetObject() == owner) return true;
    return false;
}

void CoScheduler::RunDueInvokes() {
    const double now = Time::State().time;
    // The copy keeps the loop valid while calls add new ones, which wait for the next pass.
    // Entries are shared, so a cancel made during the loop is seen here.
    auto snapshot = m_invokes;
    for (auto& inv : snapshot) {
        if (inv->cancelled) continue;
        if (inv->hasOwner && !inv->owner.GetObject()) {
            inv->cancelled = true;
            continue;
        }
        if (now < inv->due) continue;
        if (inv->repeatRate > 0) {
            // At most one call per pass. With a due time of 1.0 and a rate of 0.5, running at 1.2
            // sets 1.5; running at 1.7 finds 1.5 already past and sets 2.2, dropping the missed
            // call.
            inv->due += inv->repeatRate;
            if (inv->due <= now) inv->due = now + inv->repeatRate;
        } else {
            // Marked before the call, so IsInvoking no longer counts this entry while fn runs.
            inv->cancelled = true;
        }
        inv->fn();
    }
    m_invokes.erase(std::remove_if(m_invokes.begin(), m_invokes.end(), [](auto& i) { return i->cancelled; }),
                    m_invokes.end());
}

}  // namespace eng
