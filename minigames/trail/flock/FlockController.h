#pragma once
// The line of followers the player steers: the head moves one cell per accepted move and every
// other follower hops into the cell of the one ahead of it. Moves made while the flock may not
// move, or is still moving, are retried once 0.01 s later; only the latest survives.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "minigames/trail/environment/Cell.h"
#include "minigames/trail/environment/EnvironmentManager.h"
#include "minigames/trail/flock/FollowerController.h"

namespace Brooktail {

class FlockController : public eng::Behaviour {
    PAW_COMPONENT(FlockController)

    std::vector<eng::Ref<FollowerController>> followers;
    eng::Ref<EnvironmentManager> environmentManager;
    bool allowToMove = false;
    Cell flockPosition;
    Cell lastMovingDir = Cell::Up();

    void VisitFields(eng::FieldVisitor& f) override;

    std::vector<FollowerController*> Followers() const;
    int FollowerCount() const { return static_cast<int>(Followers().size()); }
    Cell Position() const { return flockPosition; }
    Cell LastMovingDirection() const { return lastMovingDir; }
    bool IsMoving() const;
    bool HasPendingMove() const { return pendingMove; }

    // Followers from `followerTemplate` in a column below `position`, the head at it.
    void CreateFollowers(int count, Cell position, const eng::GameObject* followerTemplate);
    void MoveInDirection(Cell direction);
    void JumpToPosition(Cell position);
    void RemoveFirstFollower();
    void DestroyAllFollowers();
    // One follower back on the flock's cell when none is left (a lost game resumed).
    void ReviveFollower(const eng::GameObject* followerTemplate);

private:
    void Prune();
    bool pendingMove = false;
};

}  // namespace Brooktail
