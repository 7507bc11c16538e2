#pragma once
// Plays one clip on its object without a state machine (rides, props, attention effects):
//   {"type": "Animation", "clip": "animations/Ride.json", "playAutomatically": true}
// With playAutomatically it plays whenever it is enabled. Play continues from where the clip stands (its start after Rewind, Stop or the end of a
// clip that does not loop); a clip that does not loop holds its last pose when it ends and stops.
// Advanced by AnimationService in the animate phase with the scaled frame time; its events call
// methods by name like an Animator's.
#include <memory>
#include <string>
#include <unordered_set>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Component.h"

namespace eng {

class ClipPoser;

class Animation : public Behaviour {
    PAW_COMPONENT(Animation)
    Animation();
    ~Animation() override;
    std::shared_ptr<AnimationClip> clip;
    bool playAutomatically = true;
    void VisitFields(FieldVisitor& f) override;

    void Play();
    void Stop();
    void Rewind();
    bool isPlaying() const { return m_playing; }
    float time() const { return static_cast<float>(m_time); }
    void time(float seconds) { m_time = m_cursor = seconds; }
    float length() const { return clip ? clip->length() : 0.0f; }

    void Advance(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Sample();
    std::unique_ptr<ClipPoser> m_poser;
    std::unordered_set<std::string> m_warned;
    double m_time = 0;
    double m_cursor = 0;
    bool m_playing = false;
    bool m_registered = false;
};

}  // namespace eng
