/*
 * Poses the objects below a component from a clip and works out which clip events are due. Apply
 * brings the time into the clip, gets the curves' objects from Bind, then samples and writes curve
 * by curve. Bindings are cached by clip address until Forget, so objects added or renamed later
 * are not picked up before that. DueEvents and Send keep no state of their own; the caller passes
 * in the set of warnings already given.
 */
#include "engine/anim/ClipPoser.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace eng {

void ClipPoser::DueEvents(const AnimationClip& clip, bool loop, double from, double to,
                          std::vector<const AnimationEvent*>& out) {
    if (clip.events.empty() || to <= from) return;
    double length = clip.length();
    if (loop && length > 0) {
        // Visits the loops the span touches. With length 2, a span from 1.5 to 2.5 and an event at
        // 0.2, cycle 0 gives 0.2, too early, and cycle 1 gives 2.2, which is due.
        for (double cycle = std::floor(from / length); cycle * length < to; ++cycle)
            for (const AnimationEvent& e : clip.events) {
                double at = cycle * length + e.time;
                // An event at the clip's very end or later is not due while looping, since that
                // moment belongs to the next pass.
                if (e.time < length && at >= from && at < to) out.push_back(&e);
            }
        return;
    }
    for (const AnimationEvent& e : clip.events)
        if (e.time >= from && e.time < to) out.push_back(&e);
}

void ClipPoser::Send(Component& owner, const AnimationClip& clip, const AnimationEvent& event,
                     std::unordered_set<std::string>& warned) {
    // Send comes first in the test, so the event goes out each time and only the warning is
    // limited to once.
    if (AnimationEvents::Send(owner.gameObject(), event) == 0 && warned.insert("event:" + event.functionName).second)
        Log::Warning(std::string(owner.TypeName()) + " '" + owner.gameObject().name() + "': animation event \"" +
                     event.functionName + "\" of clip \"" + clip.name + "\" has no receiver");
}

const std::vector<ClipPoser::Target>& ClipPoser::Bind(const AnimationClip& clip) {
    auto it = m_bindings.find(&clip);
    if (it != m_bindings.end()) return it->second;
    std::vector<Target> targets;
    Transform& root = m_owner.transform();
    for (const ClipCurve& curve : clip.curves) {
        Transform* t = curve.path.empty() ? &root : root.Find(curve.path);
        Target target;
        target.transform = t;
        if (t && curve.property == CurveProperty::BlendShape) target.skin = t->GetComponent<SkinnedMeshRenderer>();
        if (!t && m_warned.insert(curve.path).second)
            Log::Warning(std::string(m_owner.TypeName()) + " '" + m_owner.gameObject().name() + "': clip \"" + clip.name +
                         "\" animates \"" + curve.path + "\", which is not below it");
        // Added even when the object was not found, because Apply matches targets to curves by
        // index.
        targets.push_back(target);
    }
    return m_bindings.emplace(&clip, std::move(targets)).first->second;
}

void ClipPoser::Apply(const AnimationClip& clip, double clipTime, bool loop, float weight) {
    double length = clip.length();
    double t = clipTime;
    if (length > 0 && loop) {
        // fmod keeps the sign of the time, so -0.5 in a 2 s clip stays -0.5 and is lifted to 1.5.
        t = std::fmod(clipTime, length);
        if (t < 0) t += length;
    } else {
        t = std::clamp(clipTime, 0.0, std::max(0.0, length));
    }
    // Copied: switching an object on or off runs callbacks that may rebind this poser.
    std::vector<Target> targets = Bind(clip);
    for (size_t i = 0; i < clip.curves.size() && i < targets.size(); ++i) {
        const ClipCurve& curve = clip.curves[i];
        // Fetched anew for each curve, as the object may have gone since it was bound.
        Transform* tr = targets[i].transform.get();
        if (!tr) continue;
        Vector4 v = curve.Sample(static_cast<float>(t));
        switch (curve.property) {
            case CurveProperty::LocalPosition: {
                Vector3 p(v.x, v.y, v.z);
                // Below full weight the key is blended with what is there now, so the result
                // depends on the order of Apply calls.
                tr->localPosition(weight >= 1 ? p : Vector3::LerpUnclamped(tr->localPosition(), p, weight));
                break;
            }
            case CurveProperty::LocalScale: {
                Vector3 s(v.x, v.y, v.z);
                tr->localScale(weight >= 1 ? s : Vector3::LerpUnclamped(tr->localScale(), s, weight));
                break;
            }
            case CurveProperty::LocalRotation: {
                Quaternion q = ClipCurve::AsRotation(v);
                tr->localRotation(weight >= 1 ? q : Quaternion::Slerp(tr->localRotation(), q, weight));
                break;
            }
            case CurveProperty::Active: {
                bool on = v.x > 0.5f;
                // A flag cannot be blended, so it takes effect from half weight, and SetActive is
                // called only on a real change.
                if (weight >= 0.5f && tr->gameObject().activeSelf() != on) tr->gameObject().SetActive(on);
                break;
            }
            case CurveProperty::BlendShape: {
                SkinnedMeshRenderer* skin = targets[i].skin.get();
                if (!skin) break;
                float now = skin->GetBlendShapeWeight(curve.blendShapeIndex);
                skin->SetBlendShapeWeight(curve.blendShapeIndex, weight >= 1 ? v.x : now + (v.x - now) * weight);
                break;
            }
        }
    }
}

}  // namespace eng
