#pragma once
// A subsystem the App drives at fixed points of the frame (input, physics, animation, audio,
// rendering). Modules add their own services so that the core knows none of them:
//     auto& audio = App::Current().Service<AudioEngine>();
namespace eng {

class Scene;

class AppService {
public:
    virtual ~AppService() = default;
    virtual void OnFrameBegin() {}   // after the clock advanced: input and capture devices sample
    virtual void OnFixedStep() {}    // once per fixed step, after FixedUpdate: physics and contacts
    virtual void OnFixedStepsDone() {}  // after the frame's fixed steps (also when none ran): smoothed poses
    virtual void OnAnimate() {}      // after coroutines and delayed calls: animators and their events
    virtual void OnRender() {}       // after LateUpdate: drawing and visibility callbacks
    virtual void OnFrameEnd() {}     // after the end-of-frame waits: audio mixing and output
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnSceneUnloading(Scene& /*scene*/) {}
};

}  // namespace eng
