#pragma once
// Plays an animator controller on its object: parameters, layers of states, transitions with
// cross-fades, clips posing the object's children and blend shapes, events and state hooks.
//
// When it runs: once per frame in the App's animate phase (after Update, coroutines and delayed
// calls, before LateUpdate), by AnimationService. updateMode Normal advances by the scaled frame
// time (so time scale 0 holds it still); UnscaledTime by the real frame time. Per layer, a frame:
//   a Play or CrossFade asked for since the last frame takes effect
//   → the default state's enter hooks (first frame after enabling)
//   → state time advances (speed x state speed x its speed parameter); events due in the
//     advanced span fire, once per loop even when a frame jumps over them
//   → without a running cross-fade: the first transition whose conditions hold (any-state
//     transitions first, then the state's in asset order) starts and uses up its triggers;
//     with one: the cross-fade advances and ends (no interruption)
//   → update hooks of the current state (and of the next one during a cross-fade)
//   → the pose is written (layers in order, each blended by its weight).
// Hook order: an instant switch runs the old state's exit hooks, then the new one's enter hooks;
// a cross-fade runs the next state's enter hooks when it starts and the old state's exit hooks
// when it ends. Callbacks may set parameters, Play, disable or destroy the animator or its object:
// the frame stops for an animator that is no longer enabled.
//
// Triggers stay set until a transition that tests them fires, or ResetTrigger. Enabling the
// animator again starts over from the default states with default parameters.
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/scene/Component.h"

namespace eng {

class AnimatorPlayback;

enum class AnimatorUpdateMode : int32_t { Normal = 0, UnscaledTime = 2 };

class Animator : public Behaviour {
    PAW_COMPONENT(Animator)
    Animator();
    ~Animator() override;

    std::shared_ptr<AnimatorController> runtimeAnimatorController;  // scene field "controller"
    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    void VisitFields(FieldVisitor& f) override;

    static int32_t StringToHash(std::string_view name) { return AnimatorNameHash(name); }

    // Parameters, by name or hash. A missing parameter or one of another type logs a warning
    // (once per name) and reads as 0 / false.
    void SetFloat(const std::string& name, float value);
    void SetFloat(int32_t hash, float value);
    float GetFloat(const std::string& name) const;
    float GetFloat(int32_t hash) const;
    void SetInteger(const std::string& name, int value);
    void SetInteger(int32_t hash, int value);
    int GetInteger(const std::string& name) const;
    int GetInteger(int32_t hash) const;
    void SetBool(const std::string& name, bool value);
    void SetBool(int32_t hash, bool value);
    bool GetBool(const std::string& name) const;
    bool GetBool(int32_t hash) const;
    void SetTrigger(const std::string& name);
    void SetTrigger(int32_t hash);
    void ResetTrigger(const std::string& name);
    void ResetTrigger(int32_t hash);

    // Playing state, per layer.
    bool isInitialized() const;
    int layerCount() const;
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(const std::string& layerName) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state a running cross-fade leads to; valid is false when none runs.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    bool HasState(int layer, int32_t stateHash) const;
    // Name of the current state of a layer ("" when none), for tools and logs.
    std::string GetCurrentStateName(int layer) const;
    // Tag of the current state of a layer ("" when none or untagged), for tools and logs.
    std::string GetCurrentStateTag(int layer) const;
    // Every parameter with its value, "Name=value" separated by spaces, for tools and logs.
    std::string ParameterValues() const;

    // Jumps to a state at the next update (layer -1: the first layer that has it). Without a
    // time the state starts from its beginning, unless it is already the current one.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = kNoTime);
    void Play(int32_t stateHash, int layer = -1, float normalizedTime = kNoTime);
    // Fades into a state over `duration` seconds, starting at the next update.
    void CrossFade(const std::string& stateName, float duration, int layer = -1, float normalizedTime = 0);

    // Advances by deltaTime seconds now (the animation service calls it once per frame).
    void Advance(float deltaTime);
    // Forgets which objects the clips pose, so renamed or new children are found again.
    void Rebind();

    static constexpr float kNoTime = -1e30f;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AnimatorPlayback;
    AnimatorPlayback* Playback() const;  // builds or rebuilds it for the current controller
    mutable std::unique_ptr<AnimatorPlayback> m_playback;
    bool m_registered = false;
    bool m_advancing = false;     // the playback is running callbacks: it must not be replaced now
    bool m_restartPending = false;
    // What the inspector (--dump) shows of layer 0 and the parameters; refreshed each visit, and
    // a scene that sets them changes nothing.
    std::string m_inspectState, m_inspectTag, m_inspectParameters;
};

}  // namespace eng
