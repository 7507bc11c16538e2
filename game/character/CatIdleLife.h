#pragma once
// The small motions that keep the cat alive between its clips, laid over whatever pose the
// animator gave this frame: the eyes blink every few seconds (face shape "Blink" and the eyes
// squeezed shut), the chest breathes, the tail sways a little more, an ear twitches now and then,
// and the mouth (face shape "MouthOpen", the chin dropping) opens while the cat talks or meows.
// Sits on the cat's "Model"; the animator and sound source are found on the cat above it.
//
// Each offset is taken back before the animator runs again (Update), so a part no clip poses
// keeps its rest pose instead of drifting.
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace eng {
class Animator;
class AudioSource;
class SkinnedMeshRenderer;
}  // namespace eng

namespace cat {

class CatIdleLife : public eng::Behaviour {
    PAW_COMPONENT(CatIdleLife)
public:
    // Face shapes on the head's mesh; 0 "Happy" and 1 "Sleep" belong to the clips.
    static constexpr int kSleepShape = 1;
    static constexpr int kMouthShape = 2;
    static constexpr int kBlinkShape = 3;

    float minBlinkGap = 2.5f;   // seconds between blinks, drawn anew after each
    float maxBlinkGap = 5.5f;
    float blinkLength = 0.16f;  // lids down and up again
    float breathPeriod = 2.6f;
    float breathDepth = 0.03f;  // the chest's growth at a full breath, a fraction of its size
    float tailSway = 9.0f;      // degrees, over the clips' own sway
    float minTwitchGap = 3.0f;
    float maxTwitchGap = 7.0f;
    float twitchAngle = 22.0f;

    void VisitFields(eng::FieldVisitor& f) override;
    void VisitReadouts(eng::FieldVisitor& f) override;

    // 0 open .. 1 shut, and how far the mouth is open (0..1), as drawn this frame.
    float lidClosure() const { return m_lid; }
    float mouthOpening() const { return m_mouth; }
    float secondsToNextBlink() const { return m_nextBlink; }
    int blinkCount() const { return m_blinks; }

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    struct Offset {
        eng::Ref<eng::Transform> part;
        eng::Vector3 position, scale;
        eng::Quaternion rotation;
        bool applied = false;
    };
    Offset* Track(const std::string& path);
    void Apply(Offset* o, const eng::Vector3& move, const eng::Quaternion& turn, const eng::Vector3& grow);
    void AdvanceBlink(float dt, bool asleep);
    void AdvanceTwitch(float dt);
    bool Voicing() const;

    std::vector<Offset> m_offsets;
    Offset *m_leftEye = nullptr, *m_rightEye = nullptr, *m_leftEar = nullptr, *m_rightEar = nullptr;
    Offset *m_body = nullptr, *m_chest = nullptr, *m_tail = nullptr, *m_tip = nullptr, *m_chin = nullptr, *m_mouthPart = nullptr;
    eng::Ref<eng::SkinnedMeshRenderer> m_face;
    eng::Ref<eng::Animator> m_animator;
    eng::Ref<eng::AudioSource> m_voice;
    float m_clock = 0, m_nextBlink = 0, m_blinkAge = -1, m_lid = 0, m_mouth = 0, m_breath = 0;
    float m_nextTwitch = 0, m_twitchAge = -1;
    int m_twitchSide = 0, m_blinks = 0;
};

}  // namespace cat
