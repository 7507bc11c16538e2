/*
 * Advances the states of an animator's layers by one frame and then writes the pose they add up
 * to. Advance takes the layers in order: a queued play request first, then clip time, events, a
 * running cross-fade or else the transitions, and last the update hooks. Times are kept in
 * unwrapped clip seconds, and parameter values are shared between layers. Hooks and events run
 * game code that may stop the animator, so the steps that call them return false and their callers
 * unwind at once, without writing a pose.
 */
#include "engine/anim/AnimatorPlayback.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/StateMachineBehaviours.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace eng {
namespace {

using ParamType = AnimatorControllerParameterType;

bool NoTime(float normalizedTime) { return normalizedTime <= Animator::kNoTime * 0.5f; }

// Whether the exit time was reached in the span (previous, current] of normalized time, and at
// which normalized time. A looping state with an exit time below 1 offers it once per loop.
bool ExitTimeReached(double previous, double current, float exitTime, bool loop, double& reachedAt) {
    if (loop && exitTime < 1) {
        // Finds the last loop whose exit point is not after current. With exitTime 0.75 and a step
        // from 1.6 to 1.8, floor(1.05) is 1 and the point is 1.75, inside the span; a step to 1.7
        // gives 0.75, which is already past.
        double cycle = std::floor(current - exitTime);
        if (cycle < 0) return false;
        double at = cycle + exitTime;
        if (at <= previous) return false;
        reachedAt = at;
        return true;
    }
    // Without a loop, or with an exit time of 1 or more, the exit time stays reached once passed,
    // so a transition can keep waiting for its conditions. Taking the later of previous and
    // exitTime limits the overshoot to this frame.
    if (current < exitTime) return false;
    reachedAt = std::max(previous, static_cast<double>(exitTime));
    return true;
}

}  // namespace

AnimatorPlayback::AnimatorPlayback(Animator& owner, std::shared_ptr<AnimatorController> controller)
    : m_owner(owner), m_self(&owner), m_controller(std::move(controller)), m_poser(owner) {
    // m_values runs parallel to the controller's parameters, so one index serves both.
    for (auto& p : m_controller->parameters) m_values.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    m_layers.resize(m_controller->layers.size());
    for (size_t li = 0; li < m_layers.size(); ++li) {
        const AnimatorLayerDef& def = m_controller->layers[li];
        Layer& layer = m_layers[li];
        layer.weight = def.defaultWeight;
        // Enter hooks do not run here: enterPending starts true, and the first update enters
        // whichever state is current by then.
        layer.current = {def.defaultState, 0, 0};
        layer.hooks.resize(def.states.size());
        for (size_t s = 0; s < def.states.size(); ++s)
            for (auto& hookDef : def.states[s].hooks)
                if (auto hook = StateMachineBehaviours::Instantiate(hookDef)) layer.hooks[s].push_back(std::move(hook));
    }
}

// Parameters -------------------------------------------------------------------------------

void AnimatorPlayback::WarnMissing(const std::string& what) const {
    if (!m_warned.insert(what).second) return;
    Log::Warning("Animator '" + m_owner.gameObject().name() + "': parameter \"" + what + "\" does not exist");
}

bool AnimatorPlayback::SetValue(int index, ParamType type, float f, int i, bool b, const std::string& what) {
    if (index < 0) {
        WarnMissing(what);
        return false;
    }
    if (m_controller->parameters[index].type != type) {
        if (m_warned.insert("type:" + what).second)
            Log::Warning("Animator '" + m_owner.gameObject().name() + "': parameter \"" + what + "\" is of another type");
        return false;
    }
    Value& v = m_values[index];
    v.f = f;
    v.i = i;
    v.b = b;
    return true;
}

bool AnimatorPlayback::GetFloat(int index, float& out, const std::string& what) const {
    if (index < 0 || m_controller->parameters[index].type != ParamType::Float) {
        WarnMissing(what);
        return false;
    }
    out = m_values[index].f;
    return true;
}

bool AnimatorPlayback::GetInt(int index, int& out, const std::string& what) const {
    if (index < 0 || m_controller->parameters[index].type != ParamType::Int) {
        WarnMissing(what);
        return false;
    }
    out = m_values[index].i;
    return true;
}

bool AnimatorPlayback::GetBool(int index, ParamType type, bool& out, const std::string& what) const {
    ParamType actual = index < 0 ? ParamType::Float : m_controller->parameters[index].type;
    bool flag = actual == ParamType::Bool || actual == ParamType::Trigger;
    // Asking for a Bool also accepts a trigger, while asking for a Trigger accepts nothing else.
    if (index < 0 || !flag || (type == ParamType::Trigger && actual != ParamType::Trigger)) {
        WarnMissing(what);
        return false;
    }
    out = m_values[index].b;
    return true;
}

// Queries ----------------------------------------------------------------------------------

float AnimatorPlayback::LayerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0;
    return layer == 0 ? 1.0f : m_layers[layer].weight;
}

void AnimatorPlayback::LayerWeight(int layer, float weight) {
    if (layer > 0 && layer < layerCount()) m_layers[layer].weight = std::clamp(weight, 0.0f, 1.0f);
}

AnimatorStateInfo AnimatorPlayback::CurrentInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return Info(layer, m_layers[layer].current);
}

AnimatorStateInfo AnimatorPlayback::NextInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return Info(layer, m_layers[layer].next);
}

bool AnimatorPlayback::InTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && m_layers[layer].next.state >= 0;
}

std::string AnimatorPlayback::CurrentStateName(int layer) const {
    if (layer < 0 || layer >= layerCount() || m_layers[layer].current.state < 0) return {};
    return Def(layer, m_layers[layer].current.state).name;
}

double AnimatorPlayback::StateSpeed(const AnimatorStateDef& def) const {
    double speed = def.speed;
    if (def.speedParameter >= 0) speed *= m_values[def.speedParameter].f;
    return speed;
}

double AnimatorPlayback::ClipLength(const AnimatorStateDef& def) {
    // A state without a clip (or with a one-key pose) lasts one second.
    return def.clip && def.clip->length() > 0 ? def.clip->length() : 1.0;
}

double AnimatorPlayback::Normalized(int layerIndex, const StatePlay& play) const {
    return play.time / ClipLength(Def(layerIndex, play.state));
}

AnimatorStateInfo AnimatorPlayback::Info(int layerIndex, const StatePlay& play) const {
    AnimatorStateInfo info;
    if (play.state < 0) return info;
    const AnimatorStateDef& def = Def(layerIndex, play.state);
    double length = ClipLength(def);
    double speed = StateSpeed(def);
    info.fullPathHash = def.fullPathHash;
    info.shortNameHash = def.nameHash;
    info.tagHash = def.tagHash;
    info.normalizedTime = static_cast<float>(play.time / length);
    // Real seconds for one pass at the present speed: a 2 s clip at speed 0.5 reports 4. At speed
    // 0 the plain clip length is used, which avoids a division by zero.
    info.length = static_cast<float>(speed != 0 ? length / std::fabs(speed) : length);
    info.speed = static_cast<float>(speed);
    info.loop = def.loop;
    info.valid = true;
    return info;
}

// Update -----------------------------------------------------------------------------------

void AnimatorPlayback::RequestPlay(int layer, int state, float normalizedTime, float fade) {
    // Only queues, so a hook or event may call it in mid-update. The layer is checked here but
    // state is not: it must be a valid index of that layer.
    if (layer < 0 || layer >= layerCount()) return;
    m_layers[layer].pending.push_back({state, normalizedTime, fade});
}

bool AnimatorPlayback::Alive() const {
    Animator* a = m_self.get();
    return a && !a->IsDestroyRequested() && a->isActiveAndEnabled() && !a->gameObject().IsDestroyRequested();
}

void AnimatorPlayback::Advance(float deltaTime) {
    if (!Alive()) return;
    for (int li = 0; li < layerCount(); ++li)
        if (!UpdateLayer(li, deltaTime)) return;
    WritePose();
}

void AnimatorPlayback::Step(int layerIndex, StatePlay& play, double dt) const {
    if (play.state >= 0) play.time += dt * StateSpeed(Def(layerIndex, play.state));
}

bool AnimatorPlayback::UpdateLayer(int li, double dt) {
    Layer& layer = m_layers[li];
    // Requests come before the first enter, so a play made before the first update replaces the
    // default state without its hooks having run.
    if (!ApplyPending(li)) return false;
    if (layer.enterPending) {
        // Cleared before the hooks run, so a hook that stops the animator does not cause a second
        // enter after it resumes.
        layer.enterPending = false;
        if (!Enter(li, layer.current)) return false;
    }
    // While a fade runs both states advance and no transition is evaluated; that waits for the
    // first update after the fade has ended.
    if (layer.next.state >= 0) {
        Step(li, layer.current, dt);
        Step(li, layer.next, dt);
        layer.fadeElapsed += dt;
        if (!FireEvents(layer.current, li) || !FireEvents(layer.next, li)) return false;
        if (layer.next.state >= 0 && layer.fadeElapsed >= layer.fadeDuration && !FinishTransition(li)) return false;
    } else {
        // Read before the step, as the lower end of the span in which exit times are looked for.
        double previous = Normalized(li, layer.current);
        Step(li, layer.current, dt);
        if (!FireEvents(layer.current, li)) return false;
        if (!EvaluateTransitions(li, previous)) return false;
    }
    return UpdateHooks(li);
}

bool AnimatorPlayback::ApplyPending(int li) {
    Layer& layer = m_layers[li];
    if (layer.pending.empty()) return true;
    PendingPlay play = layer.pending.back();  // the last request of the frame wins
    // Emptied before hooks run, so what they request is kept for the next update.
    layer.pending.clear();
    double length = ClipLength(Def(li, play.state));
    // If the default state has not begun there is nothing to fade from, so a fade becomes a jump.
    if (play.fade <= 0 || layer.enterPending) {
        // A jump to the running state without a time does not restart it, unless a fade is under
        // way.
        if (NoTime(play.normalizedTime) && play.state == layer.current.state && layer.next.state < 0) return true;
        return SwitchTo(li, play.state, (NoTime(play.normalizedTime) ? 0.0 : play.normalizedTime) * length);
    }
    // A new fade ends the running one at once: when A is fading to B and C is requested, A exits,
    // B becomes current, and B then fades to C.
    if (layer.next.state >= 0 && !FinishTransition(li)) return false;
    double start = (NoTime(play.normalizedTime) ? 0.0 : play.normalizedTime) * length;
    layer.next = {play.state, start, start};
    layer.fadeDuration = play.fade;
    layer.fadeElapsed = 0;
    return Enter(li, layer.next);
}

bool AnimatorPlayback::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const Value& v = m_values[c.parameter];
        bool isInt = m_controller->parameters[c.parameter].type == ParamType::Int;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = v.b; break;
            case AnimatorConditionMode::IfNot: ok = !v.b; break;
            case AnimatorConditionMode::Greater: ok = isInt ? v.i > c.threshold : v.f > c.threshold; break;
            case AnimatorConditionMode::Less: ok = isInt ? v.i < c.threshold : v.f < c.threshold; break;
            // Equality reads the int field only, and the cast cuts the threshold towards zero, so
            // 2.9 compares as 2.
            case AnimatorConditionMode::Equals: ok = v.i == static_cast<int>(c.threshold); break;
            case AnimatorConditionMode::NotEqual: ok = v.i != static_cast<int>(c.threshold); break;
        }
        if (!ok) return false;
    }
    return true;
}

// Called only for a transition about to start, so a trigger stays set while other conditions or
// the exit time fail. A trigger used up by one layer is already gone when later layers look at it.
void AnimatorPlayback::ConsumeTriggers(const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions)
        if (m_controller->parameters[c.parameter].type == ParamType::Trigger) m_values[c.parameter].b = false;
}

bool AnimatorPlayback::EvaluateTransitions(int li, double previousNormalized) {
    Layer& layer = m_layers[li];
    const AnimatorLayerDef& layerDef = m_controller->layers[li];
    // Any-state transitions go first and ignore exit times. The first match in list order ends the
    // search, so at most one transition starts per layer and update.
    for (const AnimatorTransition& t : layerDef.anyStateTransitions) {
        if (!t.canTransitionToSelf && t.destination == layer.current.state) continue;
        if (!ConditionsHold(t)) continue;
        ConsumeTriggers(t);
        return StartTransition(li, t, 0);
    }
    const AnimatorStateDef& def = Def(li, layer.current.state);
    double current = Normalized(li, layer.current);
    for (const AnimatorTransition& t : def.transitions) {
        double overshoot = 0;
        if (t.hasExitTime) {
            double reachedAt = 0;
            if (!ExitTimeReached(previousNormalized, current, t.exitTime, def.loop, reachedAt)) continue;
            double speed = std::fabs(StateSpeed(def));
            // Turns the normalized time since the exit point into real seconds: 0.05 past it, in a
            // 2 s clip at speed 0.5, is 0.05 * 2 / 0.5 = 0.2 s.
            overshoot = speed > 0 ? (current - reachedAt) * ClipLength(def) / speed : 0;
        }
        // With an exit time below 1 in a loop, this is asked only in the update that crosses the
        // exit point, so a condition met later waits for the next pass.
        if (!ConditionsHold(t)) continue;
        ConsumeTriggers(t);
        return StartTransition(li, t, overshoot);
    }
    return true;
}

bool AnimatorPlayback::StartTransition(int li, const AnimatorTransition& t, double overshoot) {
    Layer& layer = m_layers[li];
    const AnimatorStateDef& dest = Def(li, t.destination);
    double start = t.offset * ClipLength(dest);
    // The fade has no length or would be over within the overshoot, so cut straight to the
    // destination and play the overshoot there.
    if (t.duration <= overshoot) {
        if (!SwitchTo(li, t.destination, start)) return false;
        Step(li, layer.current, overshoot);
        return FireEvents(layer.current, li);
    }
    layer.next = {t.destination, start, start};
    layer.fadeDuration = t.duration;
    layer.fadeElapsed = 0;
    if (!Enter(li, layer.next)) return false;
    if (overshoot <= 0 || layer.next.state < 0) return true;
    Step(li, layer.next, overshoot);
    // The fade counts from the exit point: an overshoot of 0.1 s into a 0.25 s fade already shows
    // the new state at 0.4 in this frame.
    layer.fadeElapsed = overshoot;
    return FireEvents(layer.next, li);
}

bool AnimatorPlayback::FinishTransition(int li) {
    Layer& layer = m_layers[li];
    StatePlay old = layer.current;
    // The states move up before the exit hooks run, so those see the new current state. Enter is
    // not called, as it ran when the fade began.
    layer.current = layer.next;
    layer.next = {};
    layer.fadeElapsed = 0;
    return Exit(li, old);
}

bool AnimatorPlayback::SwitchTo(int li, int state, double clipTime) {
    Layer& layer = m_layers[li];
    if (layer.enterPending) {  // the old state never began: nothing to leave
        layer.current = {state, clipTime, clipTime};
        layer.next = {};
        return true;
    }
    // Copies, because both slots are overwritten before the exit hooks need their times. The
    // fade's target exits first, then the old state, then the new one enters.
    StatePlay old = layer.current;
    StatePlay cut = layer.next;
    layer.current = {state, clipTime, clipTime};
    layer.next = {};
    if (cut.state >= 0 && !Exit(li, cut)) return false;
    if (!Exit(li, old)) return false;
    return Enter(li, layer.current);
}

bool AnimatorPlayback::Enter(int li, const StatePlay& play) {
    if (play.state < 0) return true;
    AnimatorStateInfo info = Info(li, play);
    for (auto& hook : m_layers[li].hooks[play.state]) {
        hook->OnStateEnter(&m_owner, info, li);
        if (!Alive()) return false;
    }
    return true;
}

bool AnimatorPlayback::Exit(int li, const StatePlay& play) {
    if (play.state < 0) return true;
    AnimatorStateInfo info = Info(li, play);
    for (auto& hook : m_layers[li].hooks[play.state]) {
        hook->OnStateExit(&m_owner, info, li);
        if (!Alive()) return false;
    }
    return true;
}

bool AnimatorPlayback::UpdateHooks(int li) {
    Layer& layer = m_layers[li];
    // During a fade both states are updated, and a state entered in this update gets its first
    // OnStateUpdate in the same one.
    for (const StatePlay* play : {&layer.current, &layer.next}) {
        if (play->state < 0) continue;
        int state = play->state;
        AnimatorStateInfo info = Info(li, *play);
        for (auto& hook : layer.hooks[state]) {
            hook->OnStateUpdate(&m_owner, info, li);
            if (!Alive()) return false;
        }
    }
    return true;
}

bool AnimatorPlayback::FireEvents(StatePlay& play, int li) {
    if (play.state < 0) return true;
    const AnimatorStateDef& def = Def(li, play.state);
    double from = play.eventCursor, to = play.time;
    // Moved on before the callbacks, so a stop halfway does not send events again. Max keeps the
    // cursor from falling back in reverse play: events are not sent then, nor again until time
    // passes its old peak.
    play.eventCursor = std::max(play.eventCursor, play.time);
    if (!def.clip) return true;
    std::vector<const AnimationEvent*> due;
    ClipPoser::DueEvents(*def.clip, def.loop, from, to, due);
    auto clip = def.clip;  // keeps the events alive whatever the callbacks do
    for (const AnimationEvent* e : due) {
        ClipPoser::Send(m_owner, *clip, *e, m_warned);
        if (!Alive()) return false;
    }
    return true;
}

// Pose -------------------------------------------------------------------------------------

void AnimatorPlayback::WritePose() {
    for (int li = 0; li < layerCount(); ++li) {
        const Layer& layer = m_layers[li];
        float weight = LayerWeight(li);
        if (weight <= 0) continue;
        const AnimatorStateDef& current = Def(li, layer.current.state);
        if (current.clip) m_poser.Apply(*current.clip, layer.current.time, current.loop, weight);
        if (layer.next.state < 0) continue;
        const AnimatorStateDef& next = Def(li, layer.next.state);
        // The next state is laid over the current one: at layer weight 1 and a fade of 0.25 the
        // result is 75% current and 25% next. Without a duration it shows in full.
        float fade = layer.fadeDuration > 0 ? static_cast<float>(std::min(1.0, layer.fadeElapsed / layer.fadeDuration)) : 1.0f;
        if (next.clip) m_poser.Apply(*next.clip, layer.next.time, next.loop, weight * fade);
    }
}

}  // namespace eng
