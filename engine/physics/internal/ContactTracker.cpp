#include "engine/physics/internal/ContactTracker.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace eng {
namespace {

// The objects that hear about a collider: its own, and its body's when that is another one.
struct Listeners {
    Ref<GameObject> objects[2];
    int count = 1;

    explicit Listeners(Collider& collider) : objects{&collider.gameObject(), {}} {
        if (Rigidbody* body = collider.attachedRigidbody(); body && &body->gameObject() != &collider.gameObject())
            objects[count++] = &body->gameObject();
    }
    const Ref<GameObject>* begin() const { return objects; }
    const Ref<GameObject>* end() const { return objects + count; }
};

// Leaves the depth of a delivery, whichever way it ends.
class DepthGuard {
public:
    explicit DepthGuard(size_t& depth) : m_depth(depth) { ++m_depth; }
    ~DepthGuard() { --m_depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    size_t& m_depth;
};

}  // namespace

bool ContactTracker::Pair::Involves(const Collider& c) const { return a.get() == &c || b.get() == &c; }

// The exit of a pair: it carries no contact points.
ContactTracker::Event ContactTracker::Ended(Pair&& pair) {
    // Only the points go: an exit still carries the impulse and velocities of the last step in
    // which the pair touched.
    Event exit{Phase::Exit, std::move(pair)};
    exit.pair.points.clear();
    return exit;
}

// Exits pass this test too, so a deactivated object misses its own exit while the other side can
// still hear it.
bool ContactTracker::Listening(const GameObject* go) const {
    return go && !go->IsDestroyRequested() && go->activeInHierarchy() && (!quietScene || go->scene() != quietScene);
}

void ContactTracker::Touch(Collider& a, Collider& b, bool trigger, const Point& point, float impulse,
                           const Vector3& velocityA, const Vector3& velocityB) {
    bool swap = b.creationOrder() < a.creationOrder();
    Collider& first = swap ? b : a;
    Collider& second = swap ? a : b;
    Pair& pair = PairOf({first.creationOrder(), second.creationOrder()});
    if (!pair.a) {
        pair.a = &first;
        pair.b = &second;
    }
    if (!pair.seen) {
        pair.seen = true;
        pair.trigger = trigger;
        pair.points.clear();
        if (pair.points.capacity() == 0 && !m_spareLists.empty()) {
            pair.points.swap(m_spareLists.back());
            m_spareLists.pop_back();
        }
        pair.impulse = Vector3::zero();
        pair.velocityA = swap ? velocityB : velocityA;
        pair.velocityB = swap ? velocityA : velocityB;
    }
    Point p = point;
    if (swap) p.normal = -p.normal;
    if (!trigger) {
        pair.points.push_back(p);
        pair.impulse += p.normal * impulse;
    }
}

ContactTracker::Pair& ContactTracker::PairOf(const Key& key) {
    if (m_lastPair && m_lastKey == key) return *m_lastPair;
    m_lastKey = key;
    m_lastPair = &m_pairs[key];
    return *m_lastPair;
}

void ContactTracker::FinishStep() {
    ForgetLastPair();
    std::vector<Event> events = std::move(m_waiting);
    m_waiting.clear();
    events.reserve(events.size() + m_pairs.size());
    for (auto it = m_pairs.begin(); it != m_pairs.end();) {
        Pair& pair = it->second;
        if (!pair.a || !pair.b) {  // a collider went away without leaving (never delivered)
            it = m_pairs.erase(it);
            continue;
        }
        if (pair.seen) {
            // The event takes the step's points; the pair gathers the next step's afresh.
            Event& event = events.emplace_back(Event{pair.fresh ? Phase::Enter : Phase::Stay, {}});
            event.pair.a = pair.a;
            event.pair.b = pair.b;
            event.pair.trigger = pair.trigger;
            event.pair.impulse = pair.impulse;
            event.pair.velocityA = pair.velocityA;
            event.pair.velocityB = pair.velocityB;
            event.pair.points.swap(pair.points);
            pair.fresh = false;
            pair.seen = false;
            ++it;
        } else {
            events.push_back(Ended(std::move(pair)));
            it = m_pairs.erase(it);
        }
    }
    Deliver(events);
    Recycle(events);
}

void ContactTracker::Recycle(std::vector<Event>& events) {
    for (Event& event : events)
        if (event.pair.points.capacity() != 0) {
            event.pair.points.clear();
            m_spareLists.push_back(std::move(event.pair.points));
        }
}

void ContactTracker::Leave(Collider& collider, bool deliverNow) {
    ForgetLastPair();
    std::vector<Event> exits;
    for (auto it = m_pairs.begin(); it != m_pairs.end();) {
        Pair& pair = it->second;
        if (pair.Involves(collider)) {
            // Every stored pair has been delivered as begun (pairs are made and begun in one step).
            exits.push_back(Ended(std::move(pair)));
            it = m_pairs.erase(it);
        } else {
            ++it;
        }
    }
    if (deliverNow)
        Deliver(exits);
    else
        for (auto& e : exits) m_waiting.push_back(std::move(e));
}

void ContactTracker::Flush(Collider& collider) {
    std::vector<Event> now;
    for (auto it = m_waiting.begin(); it != m_waiting.end();) {
        if (it->pair.Involves(collider)) {
            now.push_back(std::move(*it));
            // Taken out before delivery, so FinishStep can't deliver the same exit again.
            it = m_waiting.erase(it);
        } else {
            ++it;
        }
    }
    Deliver(now);
}

void ContactTracker::Forget(Collider& collider) {
    ForgetLastPair();
    std::erase_if(m_pairs, [&](const auto& entry) { return entry.second.Involves(collider); });
    std::erase_if(m_waiting, [&](const Event& e) { return e.pair.Involves(collider); });
}

void ContactTracker::Clear() {
    ForgetLastPair();
    m_pairs.clear();
    m_waiting.clear();
}

void ContactTracker::Deliver(std::vector<Event>& events) {
    for (const Event& event : events) {
        DeliverSide(event, true);
        DeliverSide(event, false);
    }
}

void ContactTracker::DeliverSide(const Event& event, bool sideA) {
    const Ref<Collider>& selfRef = sideA ? event.pair.a : event.pair.b;
    const Ref<Collider>& otherRef = sideA ? event.pair.b : event.pair.a;
    Collider* self = selfRef.get();
    if (!self || !otherRef) return;
    // Colliders disabled or deactivated by an earlier callback take no more part, but hear the exit.
    auto live = [&] { return event.phase == Phase::Exit || (self->isActiveAndEnabled() && otherRef->isActiveAndEnabled()); };
    if (!live()) return;

    if (m_scratch.size() <= m_depth) m_scratch.emplace_back();
    Scratch& scratch = m_scratch[m_depth];  // a deque: deeper deliveries leave it in place
    DepthGuard depth(m_depth);
    Collision& collision = scratch.collision;
    collision.collider = nullptr;
    collision.rigidbody = nullptr;
    collision.relativeVelocity = collision.impulse = Vector3::zero();
    collision.contacts.clear();
    if (!event.pair.trigger) {
        Collider* other = otherRef.get();
        collision.collider = other;
        collision.rigidbody = other->attachedRigidbody();
        const Vector3& vSelf = sideA ? event.pair.velocityA : event.pair.velocityB;
        const Vector3& vOther = sideA ? event.pair.velocityB : event.pair.velocityA;
        collision.relativeVelocity = vOther - vSelf;
        collision.impulse = sideA ? event.pair.impulse : -event.pair.impulse;
        for (const Point& p : event.pair.points)
            collision.contacts.push_back({p.point, sideA ? p.normal : -p.normal, p.separation, selfRef, otherRef});
    }

    for (const Ref<GameObject>& listener : Listeners(*self)) {
        if (!Listening(listener.get())) continue;
        std::vector<Ref<Behaviour>>& behaviours = scratch.behaviours;
        behaviours.clear();
        for (auto& c : listener->components())
            if (c->IsBehaviour()) behaviours.emplace_back(static_cast<Behaviour*>(c.get()));
        for (const Ref<Behaviour>& ref : behaviours) {
            Behaviour* b = ref.get();
            Collider* other = otherRef.get();
            if (!b || !other || !selfRef || !live()) return;  // a callback ended one side
            if (!b->isActiveAndEnabled() || b->IsDestroyRequested() || !Listening(listener.get())) continue;
            if (event.pair.trigger) {
                switch (event.phase) {
                    case Phase::Enter: b->OnTriggerEnter(*other); break;
                    case Phase::Stay: b->OnTriggerStay(*other); break;
                    case Phase::Exit: b->OnTriggerExit(*other); break;
                }
            } else {
                switch (event.phase) {
                    case Phase::Enter: b->OnCollisionEnter(collision); break;
                    case Phase::Stay: b->OnCollisionStay(collision); break;
                    case Phase::Exit: b->OnCollisionExit(collision); break;
                }
            }
        }
    }
}

}  // namespace eng
