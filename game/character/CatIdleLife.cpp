#include "game/character/CatIdleLife.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/GameObject.h"

namespace cat {

namespace {
constexpr float kTwoPi = 6.2831853f;
constexpr float kTwitchLength = 0.3f;
constexpr int kTrackedParts = 10;
}  // namespace

void CatIdleLife::VisitFields(eng::FieldVisitor& f) {
    f("minBlinkGap", minBlinkGap);
    f("maxBlinkGap", maxBlinkGap);
    f("blinkLength", blinkLength);
    f("breathPeriod", breathPeriod);
    f("breathDepth", breathDepth);
    f("tailSway", tailSway);
    f("minTwitchGap", minTwitchGap);
    f("maxTwitchGap", maxTwitchGap);
    f("twitchAngle", twitchAngle);
}

void CatIdleLife::VisitReadouts(eng::FieldVisitor& f) {
    f("lidClosure", m_lid);
    f("nextBlinkIn", m_nextBlink);
    f("blinks", m_blinks);
    f("mouthOpening", m_mouth);
    f("breath", m_breath);
}

CatIdleLife::Offset* CatIdleLife::Track(const std::string& path) {
    eng::Transform* part = transform().Find(path);
    if (!part || m_offsets.size() == kTrackedParts) return nullptr;
    m_offsets.push_back(Offset{part, part->localPosition(), part->localScale(), part->localRotation()});
    return &m_offsets.back();
}

void CatIdleLife::Start() {
    m_offsets.reserve(kTrackedParts);  // the parts are held by address
    m_leftEye = Track("HeadPivot/LeftEye");
    m_rightEye = Track("HeadPivot/RightEye");
    m_leftEar = Track("HeadPivot/LeftEar");
    m_rightEar = Track("HeadPivot/RightEar");
    m_chin = Track("HeadPivot/Chin");
    m_mouthPart = Track("HeadPivot/Mouth");
    m_body = Track("Torso/Body");
    m_chest = Track("Torso/Chest");
    m_tail = Track("Tail");
    m_tip = Track("Tail/Tip");
    if (eng::Transform* head = transform().Find("HeadPivot/Head")) m_face = head->gameObject().GetComponent<eng::SkinnedMeshRenderer>();
    m_animator = gameObject().GetComponentInParent<eng::Animator>();
    m_voice = gameObject().GetComponentInParent<eng::AudioSource>();
    m_nextBlink = eng::Random::Range(minBlinkGap, maxBlinkGap);
    m_nextTwitch = eng::Random::Range(minTwitchGap, maxTwitchGap);
}

// Takes back last frame's offsets where no clip wrote the part since.
void CatIdleLife::Update() {
    for (Offset& o : m_offsets) {
        if (!o.applied || !o.part) continue;
        o.part->localPosition(o.position);
        o.part->localRotation(o.rotation);
        o.part->localScale(o.scale);
        o.applied = false;
    }
}

void CatIdleLife::Apply(Offset* o, const eng::Vector3& move, const eng::Quaternion& turn, const eng::Vector3& grow) {
    if (!o || !o->part) return;
    eng::Transform& t = *o->part;
    o->position = t.localPosition();
    o->rotation = t.localRotation();
    o->scale = t.localScale();
    o->applied = true;
    t.localPosition(o->position + move);
    t.localRotation(o->rotation * turn);
    t.localScale(eng::Vector3(o->scale.x * grow.x, o->scale.y * grow.y, o->scale.z * grow.z));
}

bool CatIdleLife::Voicing() const {
    if (m_animator && m_animator->GetBool("Speak")) return true;
    return m_voice && m_voice->isPlaying() && !m_voice->loop;  // a meow, not the walking loop
}

void CatIdleLife::AdvanceBlink(float dt, bool asleep) {
    m_nextBlink -= dt;
    if (m_blinkAge < 0 && m_nextBlink <= 0) {
        m_blinkAge = 0;
        m_nextBlink = eng::Random::Range(minBlinkGap, maxBlinkGap);
        ++m_blinks;
    }
    m_lid = 0;
    if (m_blinkAge >= 0) {
        m_blinkAge += dt;
        float phase = std::min(m_blinkAge / std::max(blinkLength, 0.01f), 1.0f);
        m_lid = 1.0f - std::abs(2.0f * phase - 1.0f);
        if (phase >= 1.0f) m_blinkAge = -1;
    }
    if (asleep) m_lid = 0;  // the sleeping face has its lids shut already
}

void CatIdleLife::AdvanceTwitch(float dt) {
    m_nextTwitch -= dt;
    if (m_twitchAge < 0 && m_nextTwitch <= 0) {
        m_twitchAge = 0;
        m_twitchSide = eng::Random::Range(0, 3);  // left, right or both
        m_nextTwitch = eng::Random::Range(minTwitchGap, maxTwitchGap);
    }
    if (m_twitchAge >= 0 && (m_twitchAge += dt) > kTwitchLength) m_twitchAge = -1;
}

void CatIdleLife::LateUpdate() {
    const float dt = eng::Time::deltaTime();
    m_clock += dt;
    const bool asleep = m_face && m_face->GetBlendShapeWeight(kSleepShape) > 0;
    AdvanceBlink(dt, asleep);
    AdvanceTwitch(dt);

    // The mouth follows the voice in quick syllables and closes softly.
    float target = 0;
    if (!asleep && Voicing()) target = 0.35f + 0.65f * std::abs(std::sin(m_clock * 13.0f));
    m_mouth += (target - m_mouth) * std::min(1.0f, dt * 18.0f);
    if (m_face) {
        m_face->SetBlendShapeWeight(kMouthShape, m_mouth * 100.0f);
        m_face->SetBlendShapeWeight(kBlinkShape, m_lid * 100.0f);
    }
    const eng::Quaternion still = eng::Quaternion::identity();
    const eng::Vector3 none(0, 0, 0), same(1, 1, 1);
    Apply(m_chin, eng::Vector3(0, -0.045f * m_mouth, -0.01f * m_mouth), eng::Quaternion::Euler(12.0f * m_mouth, 0, 0), same);
    Apply(m_mouthPart, none, still, eng::Vector3(1, 0.15f + 0.85f * m_mouth, 1));
    // The eyes shrink behind the lids of a blink and of the sleeping face alike.
    const float shut = std::max(m_lid, m_face ? m_face->GetBlendShapeWeight(kSleepShape) / 100.0f : 0.0f);
    const eng::Vector3 squint(1, 1.0f - 0.9f * shut, 1);
    Apply(m_leftEye, none, still, squint);
    Apply(m_rightEye, none, still, squint);

    m_breath = 0.5f - 0.5f * std::cos(kTwoPi * m_clock / std::max(breathPeriod, 0.1f));
    const float swell = 1.0f + breathDepth * m_breath;
    Apply(m_body, none, still, eng::Vector3(swell, swell, 1.0f + 0.3f * breathDepth * m_breath));
    Apply(m_chest, eng::Vector3(0, 0.004f * m_breath, 0.004f * m_breath), still, eng::Vector3(swell, swell, swell));

    const float sway = std::sin(kTwoPi * m_clock / 3.3f);
    Apply(m_tail, none, eng::Quaternion::Euler(0, 0, tailSway * sway), same);
    Apply(m_tip, none, eng::Quaternion::Euler(0, 0, tailSway * 1.4f * std::sin(kTwoPi * m_clock / 3.3f - 0.9f)), same);

    float twitch = m_twitchAge >= 0 ? std::sin(3.14159265f * m_twitchAge / kTwitchLength) : 0.0f;
    Apply(m_leftEar, none, eng::Quaternion::Euler(-0.4f * twitchAngle * twitch * (m_twitchSide != 1), 0,
                                                  twitchAngle * twitch * (m_twitchSide != 1)), same);
    Apply(m_rightEar, none, eng::Quaternion::Euler(-0.4f * twitchAngle * twitch * (m_twitchSide != 0), 0,
                                                   -twitchAngle * twitch * (m_twitchSide != 0)), same);
}

}  // namespace cat
