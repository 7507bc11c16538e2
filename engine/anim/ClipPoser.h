#pragma once
// Writes clips onto the objects below one animated object: finds each curve's object by its
// path once per clip (a missing one is warned about once), then sets local position, rotation,
// scale, the active flag and blend-shape weights, blended with what is there by a weight.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Ref.h"

namespace eng {

class Component;
class SkinnedMeshRenderer;
class Transform;

class ClipPoser {
public:
    explicit ClipPoser(Component& owner) : m_owner(owner) {}

    // Clip time is wrapped into the clip when it loops, else held at its ends.
    void Apply(const AnimationClip& clip, double clipTime, bool loop, float weight);
    void Forget() { m_bindings.clear(); }

    // Events whose clip time lies in [from, to), once per loop for a looping clip.
    static void DueEvents(const AnimationClip& clip, bool loop, double from, double to,
                          std::vector<const AnimationEvent*>& out);
    // Sends one event to the methods of that name on the owner's object (warned once when none).
    static void Send(Component& owner, const AnimationClip& clip, const AnimationEvent& event,
                     std::unordered_set<std::string>& warned);

private:
    struct Target {
        Ref<Transform> transform;
        Ref<SkinnedMeshRenderer> skin;
    };
    const std::vector<Target>& Bind(const AnimationClip& clip);

    Component& m_owner;
    std::unordered_map<const AnimationClip*, std::vector<Target>> m_bindings;
    std::unordered_set<std::string> m_warned;
};

}  // namespace eng
