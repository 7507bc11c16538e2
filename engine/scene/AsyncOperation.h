#pragma once
// A background scene load. progress stops at 0.9 until allowSceneActivation is true; the scene
// then replaces the current one at the end of a frame and isDone turns true.
//     auto op = SceneManager::LoadSceneAsync("MainScene");
//     op->allowSceneActivation = false;
//     co_await Wait::Until([op] { return op->progress() >= 0.9f; });
#include <functional>
#include <memory>

#include "engine/core/Co.h"

namespace eng {

class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    float progress() const { return m_progress; }
    bool isDone() const { return m_done; }
    bool allowSceneActivation = true;

    // co_await on a load waits until it is done. The wait holds the load only weakly: the scene
    // runtime lets a load go once it is in, and a load nobody holds any more ends the wait.
    WaitAwaiter operator co_await() const {
        return Wait::Until([load = weak_from_this()] {
            auto alive = load.lock();
            return !alive || alive->m_done;
        });
    }

private:
    friend class SceneRuntime;
    float m_progress = 0;
    bool m_done = false;
};

}  // namespace eng
