/*
 * Puts a component interface on top of AnimatorPlayback, which holds the running state of a
 * controller. Calls go through Playback(), which creates that object on demand and replaces it
 * when the controller changes; without a controller, setters do nothing and getters return
 * defaults. AnimationService calls Advance each frame, and events sent from there may call back
 * into this component. m_advancing marks that time, so that the playback in use is not destroyed
 * until Advance has returned.
 */
#include "engine/anim/Animator.h"

#include <cstdio>

#include "engine/anim/AnimationService.h"
#include "engine/anim/AnimatorPlayback.h"
#include "engine/scene/App.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace eng {
namespace {
using ParamType = AnimatorControllerParameterType;
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::VisitFields(FieldVisitor& f) {
    f("controller", runtimeAnimatorController);
    f("speed", speed);
    f("updateMode", updateMode);
    // These three are snapshots taken on each visit for display, so changing them does not affect
    // the playback. They are computed after the controller was visited, and asking for them may
    // create the playback.
    m_inspectState = GetCurrentStateName(0);
    m_inspectTag = GetCurrentStateTag(0);
    m_inspectParameters = ParameterValues();
    f("currentState", m_inspectState);
    f("currentTag", m_inspectTag);
    f("parameterValues", m_inspectParameters);
}

// Returns the playback for the present controller, or null when there is none. It is built on the
// first call, so parameters can be set before the first Advance. A change of controller is noticed
// here by comparison, and the new playback starts without the old one's parameter values.
AnimatorPlayback* Animator::Playback() const {
    // Inside an update the running playback is kept even if a callback has set another controller;
    // replacing it would destroy the object whose Advance is still on the stack. The first call
    // after the update makes the switch.
    if (m_advancing) return m_playback.get();
    if (!runtimeAnimatorController) return nullptr;
    if (!m_playback || m_playback->controller() != runtimeAnimatorController)
        m_playback = std::make_unique<AnimatorPlayback>(const_cast<Animator&>(*this), runtimeAnimatorController);
    return m_playback.get();
}

void Animator::OnEnable() {
    // Enabling again starts from the default states (after the running update, if inside one).
    if (m_advancing) m_restartPending = true;
    else m_playback.reset();
    App::Current().Service<AnimationService>().Add(this);
    m_registered = true;
}

void Animator::OnDisable() {
    // HasCurrent is checked because the App may already be gone when components are disabled at
    // shutdown.
    if (m_registered && App::HasCurrent()) App::Current().Service<AnimationService>().Remove(this);
    m_registered = false;
}

void Animator::OnDestroy() {
    // When destroyed from within its own update, the playback is left in place for the code still
    // running in it.
    if (!m_advancing) m_playback.reset();
}

void Animator::Advance(float deltaTime) {
    auto* p = Playback();
    if (!p) return;
    m_advancing = true;
    p->Advance(deltaTime * speed);
    m_advancing = false;
    // A callback disabled and enabled this component during the update. The reset asked for by
    // OnEnable is done now that the playback is no longer running, and the next Playback() call
    // builds a fresh one.
    if (m_restartPending) {
        m_restartPending = false;
        m_playback.reset();
    }
}

void Animator::Rebind() {
    // Without a playback there are no bindings to forget, so none is created for this.
    if (m_playback) m_playback->ForgetBindings();
}

// Parameters -------------------------------------------------------------------------------


namespace {
// Gives calls made by hash a readable label in place of the name: hash -12 becomes "#-12".
std::string HashText(int32_t hash) { return "#" + std::to_string(hash); }
}  // namespace

// The setters below share this form: find the index, then pass SetValue the type along with a
// float, an int and a bool, of which the one matching the type carries the value. The index comes
// from the playback's own controller, since runtimeAnimatorController may already be a different
// one during an update.
void Animator::SetFloat(const std::string& name, float value) {
    if (auto* p = Playback()) p->SetValue(p->controller()->ParameterIndex(name), ParamType::Float, value, 0, false, name);
}
void Animator::SetFloat(int32_t hash, float value) {
    if (auto* p = Playback()) p->SetValue(p->controller()->ParameterIndex(hash), ParamType::Float, value, 0, false, HashText(hash));
}
// The getters start from a default and let the playback fill it in, so the caller gets 0 or false
// when there is no controller.
float Animator::GetFloat(const std::string& name) const {
    float v = 0;
    if (auto* p = Playback()) p->GetFloat(p->controller()->ParameterIndex(name), v, name);
    return v;
}
float Animator::GetFloat(int32_t hash) const {
    float v = 0;
    if (auto* p = Playback()) p->GetFloat(p->controller()->ParameterIndex(hash), v, HashText(hash));
    return v;
}
void Animator::SetInteger(const std::string& name, int value) {
    if (auto* p = Playback()) p->SetValue(p->controller()->ParameterIndex(name), ParamType::Int, 0, value, false, name);
}
void Animator::SetInteger(int32_t hash, int value) {
    if (auto* p = Playback()) p->SetValue(p->controller()->ParameterIndex(hash), ParamType::Int, 0, value, false, HashText(hash));
}
int Animator::GetInteger(const std::string& name) const {
    int v = 0;
    if (auto* p = Playback()) p->GetInt(p->controller()->ParameterIndex(name), v, name);
    return v;
}
int Animator::GetInteger(int32_t hash) const {
    int v = 0;
    if (auto* p = Playback()) p->GetInt(p->controller()->ParameterIndex(hash), v, HashText(hash));
    return v;
}
void Animator::SetBool(const std::string& name, bool value) {
    if (auto* p = Playback()) p->SetValue(p->controller()->ParameterIndex(name), ParamType::Bool, 0, 0, value, name);
}
void Animator::SetBool(int32_t hash, bool value) {
    if (auto* p = Playback()) p->SetValue(p->controller()->ParameterIndex(hash), ParamType::Bool, 0, 0, value, HashText(hash));
}
bool Animator::GetBool(const std::string& name) const {
    bool v = false;
    if (auto* p = Playback()) p->GetBool(p->controller()->ParameterIndex(name), ParamType::Bool, v, name);
    return v;
}
bool Animator::GetBool(int32_t hash) const {
    bool v = false;
    if (auto* p = Playback()) p->GetBool(p->controller()->ParameterIndex(hash), ParamType::Bool, v, HashText(hash));
    return v;
}
// A trigger is stored through the bool slot: true arms it here and ResetTrigger writes false.
void Animator::SetTrigger(const std::string& name) {
    if (auto* p = Playback()) p->SetValue(p->controller()->ParameterIndex(name), ParamType::Trigger, 0, 0, true, name);
}
void Animator::SetTrigger(int32_t hash) {
    if (auto* p = Playback()) p->SetValue(p->controller()->ParameterIndex(hash), ParamType::Trigger, 0, 0, true, HashText(hash));
}
void Animator::ResetTrigger(const std::string& name) {
    if (auto* p = Playback()) p->SetValue(p->controller()->ParameterIndex(name), ParamType::Trigger, 0, 0, false, name);
}
void Animator::ResetTrigger(int32_t hash) {
    if (auto* p = Playback()) p->SetValue(p->controller()->ParameterIndex(hash), ParamType::Trigger, 0, 0, false, HashText(hash));
}

// Playing state ----------------------------------------------------------------------------

bool Animator::isInitialized() const { return isActiveAndEnabled() && Playback() != nullptr; }

int Animator::layerCount() const {
    auto* p = Playback();
    return p ? p->layerCount() : 0;
}

// Reads the controller asset directly, so it works without creating a playback. An index out of
// range gives an empty name.
std::string Animator::GetLayerName(int layer) const {
    if (!runtimeAnimatorController || layer < 0 || layer >= static_cast<int>(runtimeAnimatorController->layers.size()))
        return {};
    return runtimeAnimatorController->layers[layer].name;
}

// The first layer with this name wins; -1 means no such layer or no controller.
int Animator::GetLayerIndex(const std::string& layerName) const {
    if (!runtimeAnimatorController) return -1;
    const auto& layers = runtimeAnimatorController->layers;
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i].name == layerName) return static_cast<int>(i);
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    auto* p = Playback();
    return p ? p->LayerWeight(layer) : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (auto* p = Playback()) p->LayerWeight(layer, weight);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    auto* p = Playback();
    return p ? p->CurrentInfo(layer) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    auto* p = Playback();
    return p ? p->NextInfo(layer) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    auto* p = Playback();
    return p && p->InTransition(layer);
}

// Asks the asset and not the playback, so it can be used to test for a state before Play, which
// warns when the state is missing.
bool Animator::HasState(int layer, int32_t stateHash) const {
    return runtimeAnimatorController && runtimeAnimatorController->StateIndex(layer, stateHash) >= 0;
}

std::string Animator::GetCurrentStateName(int layer) const {
    auto* p = Playback();
    return p ? p->CurrentStateName(layer) : std::string();
}

// The playback supplies the state's name, and the tag is then looked up by that name in the
// controller asset.
std::string Animator::GetCurrentStateTag(int layer) const {
    const std::string state = GetCurrentStateName(layer);
    if (state.empty() || !runtimeAnimatorController) return {};
    const int index = runtimeAnimatorController->StateIndex(layer, state);
    // During an update the playback may still run an earlier controller, whose state need not
    // exist in this one.
    if (index < 0) return {};
    return runtimeAnimatorController->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(index)].tag;
}

// Lists the parameters in controller order as one line, for example "Speed=0.5 Count=2
// Jump=false".
std::string Animator::ParameterValues() const {
    if (!runtimeAnimatorController || !Playback()) return {};
    std::string out;
    for (const auto& p : runtimeAnimatorController->parameters) {
        if (!out.empty()) out += ' ';
        out += p.name + '=';
        switch (p.type) {
            case AnimatorControllerParameterType::Float: {
                // %g prints at most six significant digits, so 32 characters are ample.
                char text[32];
                std::snprintf(text, sizeof text, "%g", static_cast<double>(GetFloat(p.nameHash)));
                out += text;
                break;
            }
            case AnimatorControllerParameterType::Int: out += std::to_string(GetInteger(p.nameHash)); break;
            // Bools and triggers both end here and print as true or false.
            default: out += GetBool(p.nameHash) ? "true" : "false"; break;
        }
    }
    return out;
}

// Starts a state at once, which is a request with a fade of 0 seconds. A negative layer searches
// from layer 0 up and takes the first that has the state: if just layer 1 has it, layer 0 gives a
// negative index and the loop goes on to 1. Without a controller the call is dropped silently.
void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    auto* p = Playback();
    if (!p) return;
    for (int li = layer < 0 ? 0 : layer; li < p->layerCount(); ++li) {
        int state = runtimeAnimatorController->StateIndex(li, stateName);
        if (state >= 0) return p->RequestPlay(li, state, normalizedTime, 0);
        // An explicit layer gets a single try, with no fallback to others. A layer beyond the last
        // skips the loop and ends in the same warning.
        if (layer >= 0) break;
    }
    Log::Warning("Animator '" + gameObject().name() + "': no state named \"" + stateName + "\" to play");
}

// Same search as by name; the warning can show just the number, as a hash does not reveal its
// text.
void Animator::Play(int32_t stateHash, int layer, float normalizedTime) {
    auto* p = Playback();
    if (!p) return;
    for (int li = layer < 0 ? 0 : layer; li < p->layerCount(); ++li) {
        int state = runtimeAnimatorController->StateIndex(li, stateHash);
        if (state >= 0) return p->RequestPlay(li, state, normalizedTime, 0);
        if (layer >= 0) break;
    }
    Log::Warning("Animator '" + gameObject().name() + "': no state with hash " + std::to_string(stateHash) + " to play");
}

// Uses the layer search of Play but hands duration on as the fade time. Note the argument order:
// duration comes before layer, so a call changed from Play to CrossFade needs its arguments moved.
void Animator::CrossFade(const std::string& stateName, float duration, int layer, float normalizedTime) {
    auto* p = Playback();
    if (!p) return;
    for (int li = layer < 0 ? 0 : layer; li < p->layerCount(); ++li) {
        int state = runtimeAnimatorController->StateIndex(li, stateName);
        if (state >= 0) return p->RequestPlay(li, state, normalizedTime, duration);
        if (layer >= 0) break;
    }
    Log::Warning("Animator '" + gameObject().name() + "': no state named \"" + stateName + "\" to fade to");
}

}  // namespace eng
