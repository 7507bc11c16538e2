/*
 * Runs a particle effect on the CPU. Update handles the automatic start and passes the frame's
 * time to Simulate, which first emits what is due, then moves, ages and removes particles;
 * CollectDraws turns the survivors into one mesh of quads for a camera. The stages share
 * m_particles, while m_playing, m_emitting and m_paused steer them separately, because emission
 * can end while particles live on. Positions are kept in the simulation space, so bounds and
 * drawing read them through WorldPosition.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace eng {
namespace {

constexpr float kGravity = 9.81f;

// A soft white dot: the default particle look.
std::shared_ptr<Material> DefaultParticleMaterial() {
    // Built on the first call and then shared by every system that has no material of its own; a
    // static local is initialised once even if threads race for it.
    static const std::shared_ptr<Material> material = [] {
        auto texture = std::make_shared<Texture2D>(64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                // Maps texel centres to -1..1 around the middle: x = 0 gives -0.984 and x = 63
                // gives 0.984, so the dot is symmetric.
                float dx = (static_cast<float>(x) + 0.5f) / 32.0f - 1.0f, dy = (static_cast<float>(y) + 0.5f) / 32.0f - 1.0f;
                float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                // Smoothstep of the distance falloff, which flattens the fade at the centre and
                // the edge: a = 0.25 becomes about 0.16 and a = 0.5 stays 0.5.
                texture->SetPixel(x, y, Color(1, 1, 1, a * a * (3 - 2 * a)));
            }
        texture->Apply();
        texture->assetPath("builtin:Default-Particle");
        auto m = std::make_shared<Material>("Particles");
        m->name = "Default-Particle";
        m->mainTexture = texture;
        m->assetPath("builtin:Default-Particle");
        return m;
    }();
    return material;
}

}  // namespace

ParticleSystem::ParticleSystem() : m_mesh(std::make_shared<Mesh>()) {
    castShadows = false;
    receiveShadows = false;
    m_mesh->name = "Particles";
    // The shared seed is advanced before use, so the first system after a reset gets 12345 + 7919
    // = 20264 and the next 28183. Construction order therefore decides which stream a system has.
    m_random.seed(s_seed += 7919);
}

void ParticleSystem::ResetStatics() { s_seed = kFirstSeed; }

void ParticleSystem::VisitFields(FieldVisitor& f) {
    Renderer::VisitFields(f);
    f("duration", duration);
    f("loop", loop);
    f("startDelay", startDelay);
    f("startLifetime", startLifetime);
    f("startSpeed", startSpeed);
    f("startSize", startSize);
    f("startColor", startColor);
    f("gravityModifier", gravityModifier);
    f("simulationSpace", simulationSpace);
    f("playOnAwake", playOnAwake);
    f("maxParticles", maxParticles);
    f("rateOverTime", rateOverTime);
    f("burstTimes", burstTimes);
    f("burstCounts", burstCounts);
    f("shape", shape);
    f("shapeAngle", shapeAngle);
    f("shapeRadius", shapeRadius);
    f("shapeBoxSize", shapeBoxSize);
    f("colorOverLifetime", colorOverLifetime);
    f("endColor", endColor);
    f("endSizeMultiplier", endSizeMultiplier);
}

// With children, fn is not called separately on this system; it relies on the component query to
// return this one too.
template <class Fn>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Fn fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    for (ParticleSystem* ps : gameObject().GetComponentsInChildren<ParticleSystem>(true)) fn(*ps);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    m_autoPlayPending = true;  // on the next frame, so that code creating it can set it up first
}

void ParticleSystem::Update() {
    if (m_autoPlayPending) {
        m_autoPlayPending = false;
        // Children are left out because each system has its own pending flag and playOnAwake, and
        // starts from its own Update.
        if (playOnAwake && !m_playing) Play(false);
    }
    // Runs even when not playing, so particles made by a bare Emit, or left over after Stop, still
    // move and expire.
    Simulate(Time::deltaTime());
}

// A paused system resumes where it was, one that is still emitting is left alone, and any other
// starts a new cycle, keeping the particles that are still alive.
void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
        // Without this, Play followed by Stop before the first Update would be undone by the
        // pending automatic start.
        ps.m_autoPlayPending = false;
        if (ps.m_paused) {
            ps.m_paused = false;
            return;
        }
        if (ps.m_playing && ps.m_emitting) return;
        ps.m_playing = true;
        ps.m_emitting = true;
        ps.m_time = 0;
        ps.m_delayLeft = ps.startDelay;
        ps.m_emitCarry = 0;
        // Burst intervals exclude their start, so the first step of Simulate would miss a burst at
        // exactly 0. Starting from -1 includes it, and to = 0 keeps the rate from adding anything.
        ps.EmitOverTime(-1, 0);  // bursts at time 0
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForSelfAndChildren(withChildren, [clear](ParticleSystem& ps) {
        ps.m_playing = false;
        ps.m_emitting = false;
        ps.m_paused = false;
        if (clear) ps.m_particles.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
        if (ps.m_playing) ps.m_paused = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) { ps.m_particles.clear(); });
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

float ParticleSystem::Random01() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(m_random); }

void ParticleSystem::EmitOne() {
    // At the limit the new particle is dropped; older ones are not replaced.
    if (static_cast<int>(m_particles.size()) >= maxParticles) return;
    Particle p;
    Vector3 direction = Vector3::forward();
    Vector3 position = Vector3::zero();
    auto randomUnit = [&] {
        // A uniform z with a uniform angle spreads directions evenly over the sphere; r completes
        // the unit length, as z = 0.6 gives r = 0.8. The max guards the root against rounding
        // below zero.
        float z = Random01() * 2 - 1, a = Random01() * 6.2831853f, r = std::sqrt(std::max(0.0f, 1 - z * z));
        return Vector3(r * std::cos(a), r * std::sin(a), z);
    };
    switch (shape) {
        case ParticleSystemShapeType::Sphere:
            direction = randomUnit();
            // The cube root fills the volume evenly: half the radius holds an eighth of the
            // volume, and 0.125 maps to 0.5.
            position = direction * shapeRadius * std::cbrt(Random01());
            break;
        case ParticleSystemShapeType::Hemisphere:
            direction = randomUnit();
            direction.z = std::fabs(direction.z);
            position = direction * shapeRadius * std::cbrt(Random01());
            break;
        case ParticleSystemShapeType::Cone: {
            // The square root fills the disc evenly by area: a quarter of the points fall within
            // half the radius.
            float a = Random01() * 6.2831853f, r = std::sqrt(Random01());
            Vector3 onBase(std::cos(a) * r, std::sin(a) * r, 0);
            position = onBase * shapeRadius;
            // The lean grows from the axis to the rim: at 25 degrees the rim leans 25 and a point
            // halfway out about 13. The clamp stays below 90, where the tangent has no finite
            // value.
            float spread = std::tan(std::clamp(shapeAngle, 0.0f, 89.0f) * Mathf::Deg2Rad);
            direction = (Vector3::forward() + onBase * spread).normalized();
            break;
        }
        case ParticleSystemShapeType::Box:
            position = Vector3((Random01() - 0.5f) * shapeBoxSize.x, (Random01() - 0.5f) * shapeBoxSize.y,
                               (Random01() - 0.5f) * shapeBoxSize.z);
            break;
        case ParticleSystemShapeType::Circle: {
            float a = Random01() * 6.2831853f;
            direction = Vector3(std::cos(a), std::sin(a), 0);
            position = direction * shapeRadius * std::sqrt(Random01());
            break;
        }
        case ParticleSystemShapeType::Point: break;
    }
    p.velocity = direction * startSpeed;
    p.position = position;
    // World particles are converted once, at birth, so moving the object later does not drag them
    // along.
    if (simulationSpace == ParticleSystemSimulationSpace::World) {
        p.position = transform().TransformPoint(position);
        p.velocity = transform().TransformDirection(p.velocity);
    }
    // The floor keeps age / lifetime in CollectDraws from dividing by zero.
    p.lifetime = std::max(0.001f, startLifetime);
    m_particles.push_back(p);
}

// Emits what falls due between two times of the cycle (the rate, and bursts in (from, to]).
void ParticleSystem::EmitOverTime(float from, float to) {
    for (size_t i = 0; i < burstTimes.size() && i < burstCounts.size(); ++i)
        if (burstTimes[i] > from && burstTimes[i] <= to) Emit(burstCounts[i]);
    if (to > 0 && rateOverTime > 0) {
        // The fraction is carried over so that short frames lose nothing: at rate 10, a step of
        // 0.25 s gives 2.5, emits 2 and keeps 0.5, and the next such step emits 3.
        m_emitCarry += (to - std::max(from, 0.0f)) * rateOverTime;
        int whole = static_cast<int>(m_emitCarry);
        m_emitCarry -= static_cast<float>(whole);
        Emit(whole);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (m_paused || dt <= 0) return;
    if (m_playing && m_emitting) {
        // A zero duration would make every step zero and a looping system would never leave the
        // loop below.
        const float cycle = std::max(duration, 0.001f);
        float remaining = dt;
        // The start delay uses up frame time first: 0.3 s of delay in a 0.5 s frame leaves 0.2 s
        // for emission.
        float wait = std::min(m_delayLeft, remaining);
        m_delayLeft -= wait;
        remaining -= wait;
        // Splits a long frame at cycle ends so no burst is skipped: 12 s with a duration of 5 runs
        // as 5, 5 and 2.
        while (remaining > 0) {
            float step = std::min(remaining, cycle - m_time);
            EmitOverTime(m_time, m_time + step);
            m_time += step;
            remaining -= step;
            if (m_time < cycle) break;
            if (!loop) {
                m_emitting = false;  // still playing until the last particle dies
                break;
            }
            m_time = 0;
            EmitOverTime(-1, 0);
        }
    }
    Vector3 gravity = Vector3::down() * kGravity * gravityModifier;
    // Local velocities turn with the object, so gravity is brought into its space to keep pulling
    // down in the world.
    if (simulationSpace == ParticleSystemSimulationSpace::Local) gravity = transform().InverseTransformDirection(gravity);
    for (Particle& p : m_particles) {
        p.age += dt;
        // Velocity is updated before position, so the move already includes this step's gravity.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    // Checked after the removal, so a finished system stops in the same step in which its last
    // particle dies.
    if (m_playing && !m_emitting && m_particles.empty()) m_playing = false;
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    return simulationSpace == ParticleSystemSimulationSpace::World ? p.position : transform().TransformPoint(p.position);
}

Bounds ParticleSystem::bounds() const {
    if (m_particles.empty()) return Bounds(transform().position(), Vector3::zero());
    Bounds b(WorldPosition(m_particles.front()), Vector3::zero());
    for (const Particle& p : m_particles) b.Encapsulate(WorldPosition(p));
    // The box so far encloses centres only; the margin takes the larger of the start and end
    // sizes.
    b.Expand(startSize * std::max(1.0f, endSizeMultiplier));
    return b;
}

void ParticleSystem::CollectDraws(std::vector<DrawItem>& out, const Camera* camera) {
    if (m_particles.empty() || !camera) return;
    Vector3 right = camera->transform().right(), up = camera->transform().up(), back = -camera->transform().forward();
    Mesh& m = *m_mesh;
    m.Clear();
    std::vector<int> triangles;
    for (const Particle& p : m_particles) {
        float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        // Half the edge length, blended over life: size 2 with an end multiplier of 0.5 gives 0.75
        // at mid-life.
        float half = startSize * (1.0f + (endSizeMultiplier - 1.0f) * t) * 0.5f;
        Color c = colorOverLifetime ? Color::LerpUnclamped(startColor, endColor, t) : startColor;
        Vector3 centre = WorldPosition(p);
        int base = static_cast<int>(m.vertices.size());
        const Vector3 corners[4] = {centre + (-right - up) * half, centre + (-right + up) * half,
                                    centre + (right + up) * half, centre + (right - up) * half};
        const Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        for (int k = 0; k < 4; ++k) {
            m.vertices.push_back(corners[k]);
            m.normals.push_back(back);
            m.uv.push_back(uvs[k]);
            m.colors.push_back(c);
        }
        triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    m.SetTriangles(std::move(triangles));
    // The corners are already in world space, so the matrix is the identity; the object's own
    // would move them twice.
    DrawItem item = MakeDraw(m_mesh, SlotMaterial(0, DefaultParticleMaterial()), Matrix4x4::identity(), m.bounds());
    item.castShadows = item.receiveShadows = false;  // camera-facing quads take no part in shadows
    out.push_back(std::move(item));
}

}  // namespace eng
