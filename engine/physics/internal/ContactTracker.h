#pragma once
// Keeps the touching pairs of colliders from step to step and turns them into enter / stay /
// exit events, delivered after the step to the behaviours of both sides. Deliveries go through
// references, so a callback may destroy or deactivate anything: an object that is gone,
// inactive or disabled is passed over, and a pair whose collider is gone is not delivered.
#include <cstdint>
#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Ref.h"

namespace eng {

class Behaviour;
class Collider;
class GameObject;
class Scene;

class ContactTracker {
public:
    const Scene* quietScene = nullptr;  // a scene being unloaded: its objects hear nothing

    struct Point {
        Vector3 point;
        Vector3 normal;  // from b towards a
        float separation = 0;
    };

    // One touching point of a pair in this step; velocities are those before the step.
    void Touch(Collider& a, Collider& b, bool trigger, const Point& point, float impulse,
               const Vector3& velocityA, const Vector3& velocityB);
    // Ends the step: pairs seen now begin or stay, the others end. Then delivers.
    void FinishStep();
    // A collider left the world: its pairs end. Delivered now (a collider being destroyed) or
    // with the next step's events (one that was disabled or deactivated).
    void Leave(Collider& collider, bool deliverNow);
    void Flush(Collider& collider);
    // Drops the collider's pairs without telling anyone (it is being freed).
    void Forget(Collider& collider);
    void Clear();

private:
    enum class Phase { Enter, Stay, Exit };
    struct Pair {
        Ref<Collider> a, b;
        bool trigger = false;
        bool seen = false;
        bool fresh = true;
        std::vector<Point> points;
        Vector3 impulse;        // on a
        Vector3 velocityA, velocityB;
        bool Involves(const Collider& c) const;
    };
    struct Event {
        Phase phase;
        Pair pair;
    };
    static Event Ended(Pair&& pair);
    using Key = std::pair<uint64_t, uint64_t>;

    // What one delivery works with: the behaviours it calls and the collision it hands them.
    // Kept per nesting depth (a callback may end a pair, which delivers its exit at once) so
    // that their storage is reused from step to step.
    struct Scratch {
        std::vector<Ref<Behaviour>> behaviours;
        Collision collision;
    };

    void Deliver(std::vector<Event>& events);
    void DeliverSide(const Event& event, bool sideA);
    bool Listening(const GameObject* go) const;
    Pair& PairOf(const Key& key);
    void Recycle(std::vector<Event>& events);
    void ForgetLastPair() { m_lastPair = nullptr; }

    std::map<Key, Pair> m_pairs;  // ordered by the colliders' creation, so delivery order repeats
    std::vector<Event> m_waiting;  // exits of colliders that left between steps
    // The pair the last touch went to: the points of one manifold come one after another.
    Key m_lastKey{};
    Pair* m_lastPair = nullptr;
    // Point lists of delivered events, handed back to pairs so that a step allocates nothing.
    std::vector<std::vector<Point>> m_spareLists;
    std::deque<Scratch> m_scratch;
    size_t m_depth = 0;
};

}  // namespace eng
