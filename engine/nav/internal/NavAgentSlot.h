#pragma once
// The world's record of one enabled agent.
#include "engine/math/Vector3.h"

namespace eng {

class NavMeshAgent;

class NavAgentSlot {
public:
    NavMeshAgent* agent = nullptr;  // the slot lives exactly while its agent is enabled
    int crowdIndex = -1;            // -1: not on the mesh
    Vector3 position;               // simulated, on the mesh
    Vector3 velocity;
    Vector3 desiredVelocity;
    Vector3 destination;
    bool hasTarget = false;
    Vector3 written;                // where the agent last put its object
    bool wroteTransform = false;
    // A jump link being crossed.
    bool onLink = false;
    Vector3 linkStart, linkEnd;
    float linkLift = 0;             // the arc's extra height now
    // Settings last given to the crowd.
    float givenSpeed = -1, givenAcceleration = -1, givenRadius = -1, givenHeight = -1;
    int givenPriority = -1;
    bool givenAvoid = true;
};

}  // namespace eng
