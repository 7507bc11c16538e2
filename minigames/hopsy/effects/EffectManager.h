#pragma once
// Pooled effects: the colour splash of a centre hit, the sparkle of a picked-up coin, and the ring
// of a bounce. Each kind reuses its first inactive instance, else copies its template.
#include <vector>

#include "engine/core/Statics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "minigames/hopsy/effects/SpriteFader.h"

namespace eng {
class Transform;
}

namespace Tidewell {

class EffectManager : public eng::Behaviour {
    PAW_COMPONENT(EffectManager)
    static inline eng::Ref<EffectManager> Instance;
    static constexpr float kEffectTime = 2.0f;

    eng::Ref<eng::ParticleSystem> colorSplashEffectPrefab;
    eng::Ref<eng::ParticleSystem> collectCoinEffectPrefab;
    eng::Ref<SpriteFader> circleFadeEffectPrefab;

    void VisitFields(eng::FieldVisitor& f) override;

    void PlayColorSplashEffect(const eng::Vector3& position);
    void PlayCollectCoinEffect(const eng::Vector3& position);
    void PlayCircleFadeEffect(const eng::Vector3& position, eng::Transform* parent);

    static void ResetStatics() { Instance = nullptr; }
    static inline eng::StaticsRegistration s_statics{&EffectManager::ResetStatics};  // every new App calls it

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PlayParticles(std::vector<eng::Ref<eng::ParticleSystem>>& pool, const eng::Ref<eng::ParticleSystem>& prefab,
                       const eng::Vector3& position);
    eng::Co CRRetire(eng::Ref<eng::ParticleSystem> effect);
    std::vector<eng::Ref<eng::ParticleSystem>> listColorSplashEffect;
    std::vector<eng::Ref<eng::ParticleSystem>> listCollectCoinEffect;
    std::vector<eng::Ref<SpriteFader>> listCircleFade;
};

}  // namespace Tidewell
