#pragma once
// Timed sequences as C++20 coroutines.
//
//   eng::Co Blink() {
//       co_await Wait::Seconds(0.5f);     // game time (frozen at timeScale 0)
//       co_await Wait::Realtime(1.0f);    // real time
//       co_await Wait::NextFrame();
//       co_await Wait::Until([&] { return ready; });
//       co_await OtherSequence();         // runs at once; this one goes on when it ends
//   }
//   StartCoroutine(Blink());
//
// A started sequence runs at once up to its first wait. Waits are checked each frame after the
// per-frame updates (FixedStep after each fixed step, EndOfFrame after the GUI pass). A sequence
// stops when it ends, on StopCoroutine / StopAllCoroutines, or when its owner's object becomes
// inactive or is destroyed.
//
// Exceptions: one thrown inside an awaited sequence comes out of the parent's `co_await`, so the
// parent may catch it; a throwing `Until` predicate throws out of that `co_await Wait::Until`.
// One that nobody catches stops the whole sequence, is logged as an error naming the owner's
// object, and never reaches the frame loop.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace eng {

enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, EndOfFrame, FixedStep, Until };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double until = 0;
    std::function<bool()> predicate;
};

// Where a running sequence stands: its innermost active coroutine and what that one waits for.
// The scheduler that runs the sequence owns it.
struct CoWaitPoint {
    std::coroutine_handle<> leaf;
    WaitRequest wait;
    std::exception_ptr waitException;  // the wait's predicate threw: rethrown into the sequence
    int64_t suspendedFrame = 0;
    int64_t suspendedFixedStep = 0;
};

class Co {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        CoWaitPoint* state = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;  // thrown out of this sequence's body
        Co get_return_object() { return Co(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Co() = default;
    explicit Co(Handle h) : m_handle(h) {}
    Co(Co&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Co& operator=(Co&& other) noexcept;
    Co(const Co&) = delete;
    Co& operator=(const Co&) = delete;
    ~Co();

    // Awaiting a sequence from another one.
    bool await_ready() const noexcept { return !m_handle || m_handle.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const;  // rethrows what the awaited sequence threw

    Handle Release() { return std::exchange(m_handle, {}); }
    bool Valid() const { return static_cast<bool>(m_handle); }

private:
    Handle m_handle;
};

// What a `co_await Wait::...` suspends on.
struct WaitAwaiter {
    WaitRequest request;
    CoWaitPoint* state = nullptr;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Co::Handle h) noexcept;
    void await_resume() const;  // rethrows what the wait's predicate threw
};

class Wait {
public:
    static WaitAwaiter NextFrame();
    static WaitAwaiter Seconds(float seconds);
    static WaitAwaiter Realtime(float seconds);
    static WaitAwaiter EndOfFrame();
    static WaitAwaiter FixedStep();
    static WaitAwaiter Until(std::function<bool()> predicate);
};

// Identifies a started sequence for StopCoroutine; zero is none.
struct CoHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace eng
