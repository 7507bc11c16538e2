/*
 * Plays a single clip by moving a clock forward, posing the object at the new time and then
 * sending the events passed on the way. AnimationService drives Advance for components registered
 * in OnEnable, and a ClipPoser made on first use applies the pose. m_time is the clock and
 * m_cursor is where the last event search ended, so both are reset together.
 */
#include "engine/anim/Animation.h"

#include <unordered_set>
#include <vector>

#include "engine/anim/AnimationService.h"
#include "engine/anim/ClipPoser.h"
#include "engine/scene/App.h"
#include "engine/scene/GameObject.h"

namespace eng {

Animation::Animation() = default;
Animation::~Animation() = default;

void Animation::VisitFields(FieldVisitor& f) {
    f("clip", clip);
    f("playAutomatically", playAutomatically);
}

void Animation::OnEnable() {
    AnimationService::Current().Add(this);
    m_registered = true;
    if (playAutomatically && clip) Play();
}

void Animation::OnDisable() {
    if (m_registered && App::HasCurrent()) AnimationService::Current().Remove(this);
    m_registered = false;
}

void Animation::Play() {
    if (!clip) return;
    m_playing = true;
    Sample();
}

void Animation::Stop() {
    m_playing = false;
    m_time = m_cursor = 0;
}

void Animation::Rewind() {
    m_time = m_cursor = 0;
    if (m_playing) Sample();
}

void Animation::Advance(float deltaTime) {
    if (!m_playing || !clip) return;
    auto keep = clip;  // callbacks may swap the clip
    // An event method may destroy this component, so self is tested before isActiveAndEnabled
    // touches a member.
    Ref<Animation> self(this);
    double from = m_cursor;
    m_time += deltaTime;
    // With length 1, a clock at 0.95 and a step of 0.1 give 1.05: ended is true, and Sample clamps
    // the pose to 1.
    bool ended = !keep->loop && m_time >= keep->length();
    m_cursor = m_time;
    std::vector<const AnimationEvent*> due;
    ClipPoser::DueEvents(*keep, keep->loop, from, ended ? m_time + 1e-9 : m_time, due);
    Sample();
    for (const AnimationEvent* e : due) {
        ClipPoser::Send(*this, *keep, *e, m_warned);
        if (!self || !isActiveAndEnabled()) return;
    }
    // If a callback called Stop or set another clip, that choice stands and the clock is left
    // alone.
    if (ended && clip == keep && m_playing) {
        m_playing = false;
        m_time = m_cursor = 0;  // the next Play starts over; the pose holds the last frame
    }
}

void Animation::Sample() {
    if (!clip) return;
    if (!m_poser) m_poser = std::make_unique<ClipPoser>(*this);
    double t = clip->loop ? m_time : std::min(m_time, static_cast<double>(clip->length()));
    m_poser->Apply(*clip, t, clip->loop, 1.0f);
}

}  // namespace eng
