/*
 * Turns the touching points reported during a step into enter, stay and exit callbacks for both
 * sides of a pair. Points gather in a map of pairs keyed by creation order, and a seen flag tells
 * which pairs were touched since the last step ended. All touches of a step must come before the
 * call that ends it, which sorts the pairs into events and only then delivers them. Exits of
 * colliders that left between steps wait in a second list, which is delivered ahead of the new
 * events.
 */
#include "engine/physics/internal/ContactTracker.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace eng {
namespace {

// The objects that hear about a collider: its own, and its body's when that is another one.
std::vector<Ref<GameObject>> Listeners(Collider& collider) {
    std::vector<Ref<GameObject>> out{&collider.gameObject()};
    // Without the comparison, a body on the collider's own object would hear each event twice.
    if (Rigidbody* body = collider.attachedRigidbody(); body && &body->gameObject() != &collider.gameObject())
        out.emplace_back(&body->gameObject());
    return out;
}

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
    // The smaller creation order comes first, so both argument orders reach one entry. With orders
    // 7 and 3 the key is {3, 7}, and a normal (0, 1, 0) with impulse 2 is stored as (0, -1, 0) and
    // adds (0, -2, 0).
    Pair& pair = m_pairs[{first.creationOrder(), second.creationOrder()}];
    if (!pair.a) {
        pair.a = &first;
        pair.b = &second;
    }
    // The first touch of a step resets the pair; later ones only add points and impulse.
    if (!pair.seen) {
        pair.seen = true;
        pair.trigger = trigger;
        pair.points.clear();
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

void ContactTracker::FinishStep() {
    // Taking the list over leaves m_waiting free for callbacks that make colliders leave; those
    // exits go out with the next step.
    std::vector<Event> events = std::move(m_waiting);
    m_waiting.clear();
    for (auto it = m_pairs.begin(); it != m_pairs.end();) {
        Pair& pair = it->second;
        if (!pair.a || !pair.b) {  // a collider went away without leaving (never delivered)
            it = m_pairs.erase(it);
            continue;
        }
        if (pair.seen) {
            // The pair is copied because it stays in the map. Touched in steps 1 and 2 but not in
            // 3, it gives Enter, Stay, Exit.
            events.push_back({pair.fresh ? Phase::Enter : Phase::Stay, pair});
            pair.fresh = false;
            pair.seen = false;
            ++it;
        } else {
            events.push_back(Ended(std::move(pair)));
            it = m_pairs.erase(it);
        }
    }
    // Delivery waits until the loop is over, since a callback may change m_pairs and invalidate
    // the iterator.
    Deliver(events);
}

void ContactTracker::Leave(Collider& collider, bool deliverNow) {
    std::vector<Event> exits;
    for (auto it = m_pairs.begin(); it != m_pairs.end();) {
        Pair& pair = it->second;
        if (pair.Involves(collider)) {
            // Every stored pair has been delivered as begun (pairs are made and begun in one step).
            exits.push_back(Ended(std::move(pair)));
            // With the entry gone, a later touch makes a fresh pair and so a new Enter.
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
    std::erase_if(m_pairs, [&](const auto& entry) { return entry.second.Involves(collider); });
    std::erase_if(m_waiting, [&](const Event& e) { return e.pair.Involves(collider); });
}

void ContactTracker::Clear() {
    m_pairs.clear();
    m_waiting.clear();
}

void ContactTracker::Deliver(std::vector<Event>& events) {
    for (const Event& event : events) {
        DeliverSide(event, true);
        DeliverSide(event, false);
    }
}

void ContactTracker::DeliverSide(const Event& event, bool sideA) const {
    const Ref<Collider>& selfRef = sideA ? event.pair.a : event.pair.b;
    const Ref<Collider>& otherRef = sideA ? event.pair.b : event.pair.a;
    Collider* self = selfRef.get();
    if (!self || !otherRef) return;
    // Colliders disabled or deactivated by an earlier callback take no more part, but hear the exit.
    auto live = [&] { return event.phase == Phase::Exit || (self->isActiveAndEnabled() && otherRef->isActiveAndEnabled()); };
    if (!live()) return;

    Collision collision;
    if (!event.pair.trigger) {
        Collider* other = otherRef.get();
        collision.collider = other;
        collision.rigidbody = other->attachedRigidbody();
        const Vector3& vSelf = sideA ? event.pair.velocityA : event.pair.velocityB;
        const Vector3& vOther = sideA ? event.pair.velocityB : event.pair.velocityA;
        // Seen from the listener: if a moves at (0, -5, 0) and b rests, a gets (0, 5, 0) and b
        // gets (0, -5, 0).
        collision.relativeVelocity = vOther - vSelf;
        collision.impulse = sideA ? event.pair.impulse : -event.pair.impulse;
        for (const Point& p : event.pair.points)
            collision.contacts.push_back({p.point, sideA ? p.normal : -p.normal, p.separation, selfRef, otherRef});
    }

    for (const Ref<GameObject>& listener : Listeners(*self)) {
        if (!Listening(listener.get())) continue;
        // A copy of the list, because a callback may add or remove components while it is walked.
        std::vector<Ref<Behaviour>> behaviours;
        for (auto& c : listener->components())
            if (c->IsBehaviour()) behaviours.emplace_back(static_cast<Behaviour*>(c.get()));
        for (const Ref<Behaviour>& ref : behaviours) {
            Behaviour* b = ref.get();
            Collider* other = otherRef.get();
            // The null tests must come before live(), which dereferences both colliders.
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
