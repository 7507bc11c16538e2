/*
 * Joins nested coroutines into one sequence that shares a single CoWaitPoint. Awaiting a child
 * hands it that state and makes it the leaf; when it finishes, its parent becomes the leaf again
 * and goes on. A Wait awaiter only records its request there and suspends, leaving it to the
 * sequence's scheduler to resume the leaf.
 */
#include "engine/core/Co.h"

#include <exception>

#include "engine/core/Time.h"

namespace eng {

Co& Co::operator=(Co&& other) noexcept {
    if (this != &other) {
        if (m_handle) m_handle.destroy();
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

Co::~Co() {
    if (m_handle) m_handle.destroy();
}

std::coroutine_handle<> Co::await_suspend(Handle parent) noexcept {
    auto& child = m_handle.promise();
    child.state = parent.promise().state;
    child.continuation = parent;
    if (child.state) child.state->leaf = m_handle;
    // Returning the handle starts the child at once, as its initial suspend held it before the
    // first statement, and does so without deepening the call stack.
    return m_handle;
}

std::coroutine_handle<> Co::FinalAwaiter::await_suspend(Handle finished) noexcept {
    auto& p = finished.promise();
    if (p.continuation) {
        if (p.state) p.state->leaf = p.continuation;
        return p.continuation;
    }
    // A sequence without a parent gives control back to whoever resumed it. Its frame stays
    // suspended until destroyed, so its exception can still be read.
    return std::noop_coroutine();
}

void Co::await_resume() const {
    if (m_handle && m_handle.promise().exception) std::rethrow_exception(m_handle.promise().exception);
}

// Kept for whoever awaits this sequence (the parent rethrows it) or, for a started one, for the
// scheduler, which logs it and ends the sequence.
void Co::promise_type::unhandled_exception() { exception = std::current_exception(); }

void WaitAwaiter::await_suspend(Co::Handle h) noexcept {
    state = h.promise().state;
    if (!state) return;
    state->wait = std::move(request);
    const TimeState& t = Time::State();
    state->suspendedFrame = t.frameCount;
    state->suspendedFixedStep = t.fixedStepCount;
}

void WaitAwaiter::await_resume() const {
    // The exchange empties the slot, so a sequence that catches this exception does not get it
    // again from its next wait.
    if (state && state->waitException) std::rethrow_exception(std::exchange(state->waitException, {}));
}

WaitAwaiter Wait::NextFrame() { return {WaitRequest{WaitKind::NextFrame, 0, {}}}; }

WaitAwaiter Wait::Seconds(float seconds) {
    // The deadline is fixed when Seconds is called: at game time 10, Seconds(0.5) waits until
    // 10.5.
    return {WaitRequest{WaitKind::GameSeconds, Time::State().time + seconds, {}}};
}

WaitAwaiter Wait::Realtime(float seconds) {
    return {WaitRequest{WaitKind::RealSeconds, Time::State().realtimeSinceStartup + seconds, {}}};
}

WaitAwaiter Wait::EndOfFrame() { return {WaitRequest{WaitKind::EndOfFrame, 0, {}}}; }
WaitAwaiter Wait::FixedStep() { return {WaitRequest{WaitKind::FixedStep, 0, {}}}; }

WaitAwaiter Wait::Until(std::function<bool()> predicate) {
    return {WaitRequest{WaitKind::Until, 0, std::move(predicate)}};
}

}  // namespace eng
