#include "engine/nav/NavWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/nav/internal/DetourMesh.h"
#include "engine/nav/internal/NavAgentSlot.h"
#include "engine/scene/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace eng {

using navinternal::DetourMesh;
using navinternal::PolyRef;

namespace {

constexpr int kMaxAgents = 128;
constexpr float kMaxAgentRadius = 2.0f;
constexpr int kMaxCorners = 256;
constexpr int kMaxPathPolys = 512;
constexpr float kArriveEpsilon = 0.05f;
// How far from an agent or a target the mesh is looked for.
const Vector3 kPlaceExtents{1.0f, 2.0f, 1.0f};
const Vector3 kTargetExtents{2.0f, 4.0f, 2.0f};

Vector3 V(const float* p) { return {p[0], p[1], p[2]}; }

float HorizontalDistanceSq(const Vector3& a, const Vector3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return dx * dx + dz * dz;
}

dtCrowdAgentParams CrowdParams(const NavMeshAgent& agent, bool stopped, bool avoid = true) {
    dtCrowdAgentParams p{};
    p.radius = std::clamp(agent.radius, 0.01f, kMaxAgentRadius);
    p.height = std::max(agent.height, 0.01f);
    p.maxAcceleration = std::max(agent.acceleration, 0.0f);
    p.maxSpeed = stopped ? 0.0f : std::max(agent.speed, 0.0f);
    p.collisionQueryRange = p.radius * 12.0f;
    p.pathOptimizationRange = p.radius * 30.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (avoid) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.obstacleAvoidanceType = 0;
    // Detour's crowd has no priorities: a less important agent keeps more room from the others,
    // so it is the one that gives way.
    p.separationWeight = 1.0f + 2.0f * static_cast<float>(std::clamp(agent.avoidancePriority, 0, 99)) / 99.0f;
    p.queryFilterType = 0;
    return p;
}

bool Pending(const dtCrowdAgent& ag) {
    return ag.targetState == DT_CROWDAGENT_TARGET_REQUESTING || ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

}  // namespace

struct NavWorld::Impl {
    const NavMeshSurface* owner = nullptr;
    std::unique_ptr<DetourMesh> mesh;
    dtCrowd* crowd = nullptr;
    std::vector<std::unique_ptr<NavAgentSlot>> slots;  // in the order the agents were enabled
    bool warnedFull = false;

    ~Impl() { dtFreeCrowd(crowd); }

    void MakeCrowd() {
        dtFreeCrowd(crowd);
        crowd = nullptr;
        if (!mesh) return;
        crowd = dtAllocCrowd();
        if (!crowd || !crowd->init(kMaxAgents, kMaxAgentRadius, &mesh->mesh())) {
            dtFreeCrowd(crowd);
            crowd = nullptr;
            Log::Warning("navigation: the crowd could not be made; agents stay where they are");
            return;
        }
        crowd->getEditableFilter(0)->setIncludeFlags(mesh->filter().getIncludeFlags());
        // Low-cost sampled avoidance: five directions, two rings, one refinement.
        dtObstacleAvoidanceParams avoid = *crowd->getObstacleAvoidanceParams(0);
        avoid.velBias = 0.5f;
        avoid.adaptiveDivs = 5;
        avoid.adaptiveRings = 2;
        avoid.adaptiveDepth = 1;
        crowd->setObstacleAvoidanceParams(0, &avoid);
    }

    dtCrowdAgent* CrowdAgent(const NavAgentSlot& slot) const {
        return crowd && slot.crowdIndex >= 0 ? crowd->getEditableAgent(slot.crowdIndex) : nullptr;
    }

    Vector3 Feet(const NavAgentSlot& slot) const {
        return slot.agent->transform().position() - Vector3{0, slot.agent->baseOffset, 0};
    }

    // Sampled avoidance cannot creep up to a point, and the separation from others (felt within
    // the whole query range) outweighs the slow last steps: on the last stretch, where the crowd
    // slows the agent down, it steers straight; the crowd still pushes overlapping agents apart.
    static bool Approaching(const dtCrowdAgent& ag) {
        if (ag.ncorners == 0 || !(ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END)) return false;
        const float* end = &ag.cornerVerts[3 * (ag.ncorners - 1)];
        return dtVdist2DSqr(ag.npos, end) < dtSqr(2.0f * ag.params.radius);
    }

    void GiveSettings(NavAgentSlot& slot, dtCrowdAgent& ag) {
        const NavMeshAgent& a = *slot.agent;
        const float speed = a.isStopped() ? 0.0f : a.speed;
        const bool avoid = !Approaching(ag);
        if (speed == slot.givenSpeed && a.acceleration == slot.givenAcceleration && a.radius == slot.givenRadius &&
            a.height == slot.givenHeight && a.avoidancePriority == slot.givenPriority && avoid == slot.givenAvoid)
            return;
        dtCrowdAgentParams p = CrowdParams(a, a.isStopped(), avoid);
        crowd->updateAgentParameters(slot.crowdIndex, &p);
        slot.givenSpeed = speed, slot.givenAcceleration = a.acceleration, slot.givenRadius = a.radius;
        slot.givenHeight = a.height, slot.givenPriority = a.avoidancePriority, slot.givenAvoid = avoid;
    }

    // Takes a place on the mesh near feet: the agent stands on the nearest mesh point.
    bool Attach(NavAgentSlot& slot, const Vector3& feet) {
        if (!crowd) return false;
        Vector3 onMesh;
        if (!mesh->Nearest(feet, kPlaceExtents, &onMesh)) return false;
        dtCrowdAgentParams p = CrowdParams(*slot.agent, slot.agent->isStopped());
        const float at[3] = {onMesh.x, onMesh.y, onMesh.z};
        const int index = crowd->addAgent(at, &p);
        if (index < 0) {
            if (!warnedFull) Log::Warning("navigation: more than 128 agents; the others stay where they are");
            warnedFull = true;
            return false;
        }
        slot.crowdIndex = index;
        slot.position = onMesh;
        slot.velocity = slot.desiredVelocity = Vector3::zero();
        slot.hasTarget = slot.onLink = false;
        slot.linkLift = 0;
        slot.givenSpeed = -1;
        WritePose(slot, 0);
        return true;
    }

    void Detach(NavAgentSlot& slot) {
        if (crowd && slot.crowdIndex >= 0) crowd->removeAgent(slot.crowdIndex);
        slot.crowdIndex = -1;
        slot.hasTarget = slot.onLink = false;
        slot.velocity = slot.desiredVelocity = Vector3::zero();
    }

    // The far end of the link that ends at landing, from the mesh's own list.
    Vector3 LinkTakeOff(const Vector3& landing, const Vector3& fallback) const {
        float best = std::numeric_limits<float>::max();
        Vector3 takeOff = fallback;
        for (const NavLink& link : mesh->links()) {
            const float toEnd = (link.end - landing).sqrMagnitude();
            if (toEnd < best) best = toEnd, takeOff = link.start;
            const float toStart = (link.start - landing).sqrMagnitude();
            if (link.biDirectional && toStart < best) best = toStart, takeOff = link.end;
        }
        return takeOff;
    }

    // The crowd slides agents straight over a link; the jump's arc is drawn over that line.
    void FollowLink(NavAgentSlot& slot, const dtCrowdAgent& ag) {
        const bool crossing = ag.state == DT_CROWDAGENT_STATE_OFFMESH;
        if (crossing && !slot.onLink) {
            slot.onLink = true;
            slot.linkEnd = V(ag.corridor.getPos());
            slot.linkStart = LinkTakeOff(slot.linkEnd, slot.position);
        } else if (!crossing && slot.onLink) {
            slot.onLink = false;
            slot.linkLift = 0;
            ++slot.agent->m_linksCrossed;
        }
        if (!slot.onLink) return;
        const float span = HorizontalDistanceSq(slot.linkStart, slot.linkEnd);
        float s = 0;
        if (span > 1e-6f) {
            const Vector3 d = slot.linkEnd - slot.linkStart;
            const Vector3 r = slot.position - slot.linkStart;
            s = std::clamp((r.x * d.x + r.z * d.z) / span, 0.0f, 1.0f);
        }
        const float rise = std::fabs(slot.linkEnd.y - slot.linkStart.y) * 0.5f;
        slot.linkLift = 4.0f * s * (1.0f - s) * (slot.agent->jumpHeight + rise);
    }

    void CheckArrival(NavAgentSlot& slot, const dtCrowdAgent& ag) {
        if (!slot.hasTarget || slot.onLink || Pending(ag)) return;
        if (ag.targetState == DT_CROWDAGENT_TARGET_FAILED) {
            Log::Warning("navigation: no path for " + slot.agent->gameObject().name());
            crowd->resetMoveTarget(slot.crowdIndex);
            slot.hasTarget = false;
            return;
        }
        NavMeshAgent& agent = *slot.agent;
        float reach = std::max(agent.stoppingDistance, kArriveEpsilon);
        // Without braking the agent does not slow down near the end (the crowd would, within
        // twice its radius): its path ends as it gets there, and it coasts to a halt.
        if (!agent.autoBraking) reach = std::max(reach, 2.0f * agent.radius);
        // The straight line to the crowd's farthest known corner is never longer than the path.
        if (ag.ncorners > 0 && dtVdist(ag.npos, &ag.cornerVerts[3 * (ag.ncorners - 1)]) > reach) return;
        if (Remaining(slot) > reach) return;
        crowd->resetMoveTarget(slot.crowdIndex);
        slot.hasTarget = false;
        ++agent.m_arrivals;
    }

    void WritePose(NavAgentSlot& slot, float deltaTime) {
        NavMeshAgent& agent = *slot.agent;
        Transform& transform = agent.transform();
        if (agent.updatePosition) {
            slot.written = slot.position + Vector3{0, agent.baseOffset + slot.linkLift, 0};
            transform.position(slot.written);
            slot.wroteTransform = true;
        }
        const Vector3 flat{slot.velocity.x, 0, slot.velocity.z};
        if (agent.updateRotation && deltaTime > 0 && flat.sqrMagnitude() > 1e-4f) {
            const Quaternion facing = Quaternion::LookRotation(flat);
            transform.rotation(Quaternion::RotateTowards(transform.rotation(), facing, agent.angularSpeed * deltaTime));
        }
    }

    void Read(NavAgentSlot& slot, float deltaTime) {
        const dtCrowdAgent* ag = CrowdAgent(slot);
        if (!ag || !ag->active) return;
        slot.position = V(ag->npos);
        slot.velocity = V(ag->vel);
        slot.desiredVelocity = V(ag->dvel);
        FollowLink(slot, *ag);
        CheckArrival(slot, *ag);
        WritePose(slot, deltaTime);
    }

    // A hand-moved object takes its agent along: the agent is placed where the object now is.
    void FollowHandMoves(NavAgentSlot& slot) {
        if (!slot.agent->updatePosition || !slot.wroteTransform) return;
        const Vector3 now = slot.agent->transform().position();
        if ((now - slot.written).sqrMagnitude() <= 1e-8f) return;
        Detach(slot);
        Attach(slot, Feet(slot));
    }

    // The corners of the agent's corridor, into the scratch buffers; their count.
    int FindCorners(const NavAgentSlot& slot) const {
        const dtCrowdAgent* ag = CrowdAgent(slot);
        if (!ag || !slot.hasTarget || Pending(*ag)) return -1;
        auto& corridor = const_cast<dtPathCorridor&>(ag->corridor);
        return corridor.findCorners(scratchVerts, scratchFlags, scratchPolys, kMaxCorners, &mesh->query(),
                                    crowd->getFilter(0));
    }

    std::vector<Vector3> Corners(const NavAgentSlot& slot) const {
        const int n = FindCorners(slot);
        if (n < 0) return {};
        std::vector<Vector3> corners{slot.position};
        if (slot.onLink) corners.push_back(slot.linkEnd);
        for (int i = 0; i < n; ++i) corners.push_back(V(&scratchVerts[3 * i]));
        return corners;
    }

    float Remaining(const NavAgentSlot& slot) const {
        const int n = FindCorners(slot);
        if (n < 0) return 0;
        Vector3 at = slot.position;
        float total = 0;
        if (slot.onLink) total += (slot.linkEnd - at).magnitude(), at = slot.linkEnd;
        for (int i = 0; i < n; ++i) {
            const Vector3 next = V(&scratchVerts[3 * i]);
            total += (next - at).magnitude();
            at = next;
        }
        return total;
    }

    mutable float scratchVerts[3 * kMaxCorners];
    mutable unsigned char scratchFlags[kMaxCorners];
    mutable dtPolyRef scratchPolys[kMaxCorners];
};

NavWorld::NavWorld() : m(std::make_unique<Impl>()) {}
NavWorld::~NavWorld() = default;

NavWorld& NavWorld::Get() { return App::Current().Service<NavWorld>(); }
NavWorld* NavWorld::Find() { return App::HasCurrent() ? App::Current().FindService<NavWorld>() : nullptr; }

void NavWorld::OnAnimate() { Step(Time::deltaTime()); }

void NavWorld::Step(float deltaTime) {
    if (!m->crowd) return;
    for (auto& slot : m->slots) {
        if (slot->crowdIndex < 0) {
            m->Attach(*slot, m->Feet(*slot));
            continue;
        }
        m->FollowHandMoves(*slot);
        if (dtCrowdAgent* ag = m->CrowdAgent(*slot)) m->GiveSettings(*slot, *ag);
    }
    m->crowd->update(deltaTime, nullptr);
    for (auto& slot : m->slots) {
        m->Read(*slot, deltaTime);
        slot->agent->RefreshInspector();
    }
}

bool NavWorld::SetMesh(const NavMeshSurface* owner, const std::vector<uint8_t>& tile, std::string* error) {
    auto mesh = DetourMesh::FromTile(tile, error);
    if (!mesh) return false;
    for (auto& slot : m->slots) m->Detach(*slot);
    m->owner = owner;
    m->mesh = std::move(mesh);
    m->MakeCrowd();
    for (auto& slot : m->slots) {
        m->Attach(*slot, m->Feet(*slot));
        slot->agent->RefreshInspector();
    }
    return true;
}

void NavWorld::ClearMesh(const NavMeshSurface* owner) {
    if (owner != m->owner) return;
    for (auto& slot : m->slots) {
        m->Detach(*slot);
        slot->agent->RefreshInspector();
    }
    dtFreeCrowd(m->crowd);
    m->crowd = nullptr;
    m->mesh.reset();
    m->owner = nullptr;
}

bool NavWorld::hasMesh() const { return m->mesh != nullptr; }
int NavWorld::polygonCount() const { return m->mesh ? m->mesh->polygonCount() : 0; }

NavAgentSlot* NavWorld::Join(NavMeshAgent& agent) {
    auto slot = std::make_unique<NavAgentSlot>();
    slot->agent = &agent;
    NavAgentSlot* raw = slot.get();
    m->slots.push_back(std::move(slot));
    m->Attach(*raw, m->Feet(*raw));
    return raw;
}

void NavWorld::Leave(NavAgentSlot* slot) {
    if (!slot) return;
    m->Detach(*slot);
    std::erase_if(m->slots, [&](const std::unique_ptr<NavAgentSlot>& s) { return s.get() == slot; });
}

bool NavWorld::SetDestination(NavAgentSlot& slot, const Vector3& target) {
    if (slot.crowdIndex < 0 || !m->crowd) return false;
    Vector3 onMesh;
    const PolyRef ref = m->mesh->Nearest(target, kTargetExtents, &onMesh);
    if (!ref) return false;
    const float p[3] = {onMesh.x, onMesh.y, onMesh.z};
    if (!m->crowd->requestMoveTarget(slot.crowdIndex, ref, p)) return false;
    slot.destination = onMesh;
    slot.hasTarget = true;
    return true;
}

bool NavWorld::Warp(NavAgentSlot& slot, const Vector3& position) {
    if (!m->crowd) return false;
    Vector3 onMesh;
    if (!m->mesh->Nearest(position, kPlaceExtents, &onMesh)) return false;
    m->Detach(slot);
    return m->Attach(slot, onMesh);
}

void NavWorld::ResetPath(NavAgentSlot& slot) {
    if (m->crowd && slot.crowdIndex >= 0) m->crowd->resetMoveTarget(slot.crowdIndex);
    slot.hasTarget = false;
}

float NavWorld::RemainingDistance(const NavAgentSlot& slot) const {
    if (!slot.hasTarget) return 0;
    if (PathPending(slot)) return std::numeric_limits<float>::infinity();
    return m->Remaining(slot);
}

bool NavWorld::PathPending(const NavAgentSlot& slot) const {
    const dtCrowdAgent* ag = m->CrowdAgent(slot);
    return slot.hasTarget && ag && Pending(*ag);
}

bool NavWorld::HasPath(const NavAgentSlot& slot) const { return slot.hasTarget && !PathPending(slot); }

std::vector<Vector3> NavWorld::PathCorners(const NavAgentSlot& slot) const { return m->Corners(slot); }

void NavWorld::PushVelocity(NavAgentSlot& slot, const Vector3& velocity) {
    dtCrowdAgent* ag = m->CrowdAgent(slot);
    if (!ag) return;
    dtVset(ag->vel, velocity.x, velocity.y, velocity.z);
    slot.velocity = velocity;
}

bool NavWorld::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance) const {
    hit = {};
    if (!m->mesh || !(maxDistance > 0)) return false;
    Vector3 onMesh;
    if (!m->mesh->Nearest(source, Vector3::one() * maxDistance, &onMesh)) return false;
    const float distance = (onMesh - source).magnitude();
    if (distance > maxDistance) return false;
    hit.position = onMesh;
    hit.normal = Vector3::up();
    hit.distance = distance;
    hit.hit = true;
    return true;
}

bool NavWorld::CalculatePath(const Vector3& source, const Vector3& target, NavMeshPath& path) const {
    path.ClearCorners();
    if (!m->mesh) return false;
    Vector3 from, to;
    const PolyRef start = m->mesh->Nearest(source, kTargetExtents, &from);
    const PolyRef end = m->mesh->Nearest(target, kTargetExtents, &to);
    if (!start || !end) return false;
    dtNavMeshQuery& query = m->mesh->query();
    const float a[3] = {from.x, from.y, from.z}, b[3] = {to.x, to.y, to.z};
    dtPolyRef polys[kMaxPathPolys];
    int count = 0;
    const dtStatus status = query.findPath(start, end, a, b, &m->mesh->filter(), polys, &count, kMaxPathPolys);
    if (dtStatusFailed(status) || count == 0) return false;
    float last[3];
    dtVcopy(last, b);
    const bool partial = polys[count - 1] != end || dtStatusDetail(status, DT_PARTIAL_RESULT);
    if (partial) query.closestPointOnPoly(polys[count - 1], b, last, nullptr);
    float verts[3 * kMaxCorners];
    int corners = 0;
    query.findStraightPath(a, last, polys, count, verts, nullptr, nullptr, &corners, kMaxCorners);
    for (int i = 0; i < corners; ++i) path.corners.push_back(V(&verts[3 * i]));
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return corners > 0;
}

bool NavWorld::Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit) const {
    hit = {};
    if (!m->mesh) return false;
    Vector3 from;
    const PolyRef start = m->mesh->Nearest(source, kPlaceExtents, &from);
    if (!start) {
        hit.position = source;
        hit.hit = true;
        return true;
    }
    const float a[3] = {from.x, from.y, from.z}, b[3] = {target.x, target.y, target.z};
    float t = 0, normal[3] = {0, 0, 0};
    dtPolyRef visited[kMaxPathPolys];
    int count = 0;
    m->mesh->query().raycast(start, a, b, &m->mesh->filter(), &t, normal, visited, &count, kMaxPathPolys);
    const bool blocked = t <= 1.0f;  // FLT_MAX when the line reaches its end
    const float f = blocked ? t : 1.0f;
    hit.position = from + (Vector3{b[0], b[1], b[2]} - from) * f;
    if (count > 0) {
        float height = hit.position.y;
        const float at[3] = {hit.position.x, hit.position.y, hit.position.z};
        if (dtStatusSucceed(m->mesh->query().getPolyHeight(visited[count - 1], at, &height))) hit.position.y = height;
    }
    hit.normal = V(normal);
    hit.distance = (hit.position - from).magnitude();
    hit.hit = blocked;
    return blocked;
}

NavDebugGeometry NavWorld::DebugGeometry() const {
    NavDebugGeometry out;
    if (!m->mesh) return out;
    out.triangles = m->mesh->Triangles();
    out.links = m->mesh->links();
    for (auto& slot : m->slots) {
        std::vector<Vector3> corners = m->Corners(*slot);
        if (corners.size() >= 2) out.paths.push_back(std::move(corners));
    }
    return out;
}

}  // namespace eng
