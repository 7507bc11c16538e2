#pragma once
// A simple CPU particle system that draws camera-facing quads. While playing it emits
// rateOverTime particles per second and the bursts (burstTimes[i] seconds into each cycle,
// burstCounts[i] particles) for `duration` seconds, again and again when looping. Particles
// start at a point of the shape with startSpeed along the shape's direction (the object's +z
// for a cone), fall with gravityModifier x 9.81, and die after startLifetime; with
// colorOverLifetime their colour moves to endColor, and their size to startSize x
// endSizeMultiplier. Play, Stop and Clear reach child systems too. Game time drives it.
// With playOnAwake it starts on the first frame after it becomes enabled.
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Statics.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace eng {

enum class ParticleSystemSimulationSpace : int32_t { Local = 0, World = 1 };
enum class ParticleSystemShapeType : int32_t { Sphere = 0, Hemisphere = 1, Cone = 2, Box = 3, Circle = 4, Point = 5 };

class ParticleSystem : public Renderer {
    PAW_COMPONENT(ParticleSystem)
    ParticleSystem();

    float duration = 5.0f;
    bool loop = true;
    float startDelay = 0.0f;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor{1, 1, 1, 1};
    float gravityModifier = 0.0f;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    bool playOnAwake = true;
    int32_t maxParticles = 1000;
    float rateOverTime = 10.0f;
    std::vector<float> burstTimes;
    std::vector<int32_t> burstCounts;
    ParticleSystemShapeType shape = ParticleSystemShapeType::Cone;
    float shapeAngle = 25.0f;   // degrees, cone
    float shapeRadius = 1.0f;   // sphere, hemisphere, cone base, circle
    Vector3 shapeBoxSize{1, 1, 1};
    bool colorOverLifetime = false;
    Color endColor{1, 1, 1, 0};
    float endSizeMultiplier = 1.0f;

    void VisitFields(FieldVisitor& f) override;

    void Play(bool withChildren = true);
    // Stops emitting; live particles run out unless clear.
    void Stop(bool withChildren = true, bool clear = false);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);
    // Advances by dt seconds (the frame calls it with the game's delta time).
    void Simulate(float dt);

    // Playing from Play until Stop, or until a finished cycle's last particle died.
    bool isPlaying() const { return m_playing && !m_paused; }
    bool isPaused() const { return m_paused; }
    bool isEmitting() const { return m_playing && !m_paused && m_emitting; }
    // Stopped and every particle gone.
    bool isStopped() const { return !m_playing && m_particles.empty(); }
    bool IsAlive() const { return (m_playing && m_emitting) || !m_particles.empty(); }
    int particleCount() const { return static_cast<int>(m_particles.size()); }
    float time() const { return m_time; }

    Bounds bounds() const override;
    void CollectDraws(std::vector<DrawItem>& out, const Camera* camera) override;

    // Each system draws from a random stream of its own, so effects never shift the game's random
    // numbers; the streams follow one another from the same start in every App.
    static void ResetStatics();
    static inline StaticsRegistration s_statics{&ParticleSystem::ResetStatics};  // every new App calls it

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Particle {
        Vector3 position;  // in the simulation space
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
    };
    template <class Fn>
    void ForSelfAndChildren(bool withChildren, Fn fn);
    void EmitOne();
    void EmitOverTime(float from, float to);
    Vector3 WorldPosition(const Particle& p) const;
    float Random01();

    static constexpr uint32_t kFirstSeed = 12345;
    static inline uint32_t s_seed = kFirstSeed;

    std::vector<Particle> m_particles;
    float m_time = 0;           // into the current cycle, after the start delay
    float m_delayLeft = 0;
    float m_emitCarry = 0;
    bool m_playing = false;
    bool m_paused = false;
    bool m_emitting = false;
    bool m_autoPlayPending = false;
    std::minstd_rand m_random;
    std::shared_ptr<Mesh> m_mesh;
};

}  // namespace eng
