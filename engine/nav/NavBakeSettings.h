#pragma once
// How a scene's navigation mesh is baked: the size of the agents it is made for and the grid the
// walkable surfaces are sampled on. A record of the scene's NavMeshSurface.
#include "engine/scene/FieldVisitor.h"

namespace eng {

struct NavBakeSettings {
    float agentRadius = 0.3f;   // the mesh keeps this far from walls and obstacles
    float agentHeight = 1.0f;   // free height an agent needs above the floor
    float stepHeight = 0.25f;   // ledges this high are stepped up
    float maxSlope = 45;        // degrees: steeper surfaces are not walked on
    float cellSize = 0.1f;      // horizontal sampling step
    float cellHeight = 0.05f;   // vertical sampling step

    void VisitFields(FieldVisitor& f) {
        f("agentRadius", agentRadius);
        f("agentHeight", agentHeight);
        f("stepHeight", stepHeight);
        f("maxSlope", maxSlope);
        f("cellSize", cellSize);
        f("cellHeight", cellHeight);
    }
};

}  // namespace eng
