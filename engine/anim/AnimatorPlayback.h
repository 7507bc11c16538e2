#pragma once
// The play state of one Animator for its controller: parameter values, per layer the current
// and next state with their times, the running cross-fade, the state hooks and which objects
// the clips pose. Animator forwards to it; the order of a frame is described in Animator.h.
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/ClipPoser.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/scene/Ref.h"

namespace eng {

class Animator;

class AnimatorPlayback {
public:
    AnimatorPlayback(Animator& owner, std::shared_ptr<AnimatorController> controller);

    const std::shared_ptr<AnimatorController>& controller() const { return m_controller; }

    // Parameters by index; false when the index is missing or of another type (warned once).
    bool SetValue(int index, AnimatorControllerParameterType type, float f, int i, bool b, const std::string& what);
    bool GetFloat(int index, float& out, const std::string& what) const;
    bool GetInt(int index, int& out, const std::string& what) const;
    bool GetBool(int index, AnimatorControllerParameterType type, bool& out, const std::string& what) const;
    void WarnMissing(const std::string& what) const;

    int layerCount() const { return static_cast<int>(m_layers.size()); }
    float LayerWeight(int layer) const;
    void LayerWeight(int layer, float weight);
    AnimatorStateInfo CurrentInfo(int layer) const;
    AnimatorStateInfo NextInfo(int layer) const;
    bool InTransition(int layer) const;
    std::string CurrentStateName(int layer) const;

    // Asks for a jump (fade <= 0) or a cross-fade at the next update.
    void RequestPlay(int layer, int state, float normalizedTime, float fade);
    void Advance(float deltaTime);
    void ForgetBindings() { m_poser.Forget(); }

private:
    struct StatePlay {
        int state = -1;
        double time = 0;         // seconds of clip time since the state began (speed applied)
        double eventCursor = 0;  // clip time up to which events have fired
    };
    struct PendingPlay {
        int state = -1;
        float normalizedTime = 0;
        float fade = 0;
    };
    struct Layer {
        StatePlay current, next;
        double fadeElapsed = 0;
        float fadeDuration = 0;
        float weight = 1;
        bool enterPending = true;
        std::vector<PendingPlay> pending;
        std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> hooks;  // per state
    };
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };

    // Each returns false when the animator stopped during a callback.
    bool Alive() const;
    bool UpdateLayer(int layerIndex, double dt);
    bool ApplyPending(int layerIndex);
    bool EvaluateTransitions(int layerIndex, double previousNormalized);
    bool StartTransition(int layerIndex, const AnimatorTransition& t, double overshoot);
    bool FinishTransition(int layerIndex);
    bool SwitchTo(int layerIndex, int state, double clipTime);
    bool Enter(int layerIndex, const StatePlay& play);
    bool Exit(int layerIndex, const StatePlay& play);
    bool UpdateHooks(int layerIndex);
    bool FireEvents(StatePlay& play, int layerIndex);

    bool ConditionsHold(const AnimatorTransition& t) const;
    void ConsumeTriggers(const AnimatorTransition& t);
    const AnimatorStateDef& Def(int layerIndex, int state) const { return m_controller->layers[layerIndex].states[state]; }
    double StateSpeed(const AnimatorStateDef& def) const;
    static double ClipLength(const AnimatorStateDef& def);
    double Normalized(int layerIndex, const StatePlay& play) const;
    void Step(int layerIndex, StatePlay& play, double dt) const;
    AnimatorStateInfo Info(int layerIndex, const StatePlay& play) const;

    void WritePose();

    Animator& m_owner;
    Ref<Animator> m_self;
    std::shared_ptr<AnimatorController> m_controller;
    std::vector<Value> m_values;
    std::vector<Layer> m_layers;
    ClipPoser m_poser;
    mutable std::unordered_set<std::string> m_warned;
};

}  // namespace eng
