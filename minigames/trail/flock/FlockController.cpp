#include "minigames/trail/flock/FlockController.h"

#include <algorithm>

#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "minigames/trail/environment/EnvironmentUnitToRealWorldConverter.h"

namespace Brooktail {

void FlockController::VisitFields(eng::FieldVisitor& f) {
    f("followers", followers);
    f("environmentManager", environmentManager);
    f("allowToMove", allowToMove);
}

void FlockController::Prune() {
    std::erase_if(followers, [](const eng::Ref<FollowerController>& r) { return !r || !r->alive; });
}

std::vector<FollowerController*> FlockController::Followers() const {
    std::vector<FollowerController*> out;
    for (const auto& r : followers)
        if (r && r->alive) out.push_back(r.get());
    return out;
}

bool FlockController::IsMoving() const {
    auto all = Followers();
    return std::any_of(all.begin(), all.end(), [](FollowerController* f) { return f->IsMoving(); });
}

void FlockController::CreateFollowers(int count, Cell position, const eng::GameObject* followerTemplate) {
    flockPosition = position;
    if (!followerTemplate) return;
    // Followers become siblings of this object, not children, so moving its transform in
    // JumpToPosition does not drag them along.
    eng::Transform* parent = transform().parent();
    for (int i = 0; i < count; ++i) {
        eng::GameObject* copy = eng::Instantiate(*followerTemplate, parent);
        if (!copy) continue;
        copy->SetActive(true);
        auto* follower = copy->GetComponent<FollowerController>();
        if (!follower) follower = copy->AddComponent<FollowerController>();
        copy->tag("Follower");
        follower->envManager = environmentManager;
        follower->SetPosition(position + Cell::Down() * i);
        followers.push_back(follower);
    }
}

void FlockController::MoveInDirection(Cell direction) {
    Prune();
    if (followers.empty()) return;
    if (!allowToMove || IsMoving()) {
        // Dropping the earlier retry first is what lets the latest direction win. A retry that
        // finds the flock still hopping books another; one that finds allowToMove false is
        // discarded.
        CancelInvoke();
        pendingMove = true;
        Invoke(
            [this, direction] {
                pendingMove = false;
                if (allowToMove) MoveInDirection(direction);
            },
            0.01f);
        return;
    }
    CancelInvoke();
    pendingMove = false;
    Cell target = followers[0]->crrPosition + direction;
    if (!environmentManager || !environmentManager->IsWalkableCeil(target)) return;
    // The tail's cell blocks too, although the tail would leave it in this very step. A refused
    // step leaves lastMovingDir unchanged.
    for (FollowerController* f : Followers())
        if (f->crrPosition == target) return;
    lastMovingDir = direction;
    JumpToPosition(target);
}

void FlockController::JumpToPosition(Cell position) {
    flockPosition = position;
    auto all = Followers();
    if (all.empty() || IsMoving()) return;
    all[0]->JumpToPosition(position);
    transform().position(all[0]->transform().position());
    // crrPosition changes on landing, so all[i - 1] still reports the cell it is leaving, even
    // though its hop was started first.
    for (size_t i = 1; i < all.size(); ++i) all[i]->JumpToPosition(all[i - 1]->crrPosition);
}

void FlockController::RemoveFirstFollower() {
    Prune();
    if (followers.empty()) return;
    // Take the pointer before erasing the list entry; the object itself outlives its place in the
    // flock while the death animation plays.
    FollowerController* head = followers.front().get();
    followers.erase(followers.begin());
    head->ActiveOutOfPathAnimation();
    flockPosition -= lastMovingDir;
}

void FlockController::ReviveFollower(const eng::GameObject* followerTemplate) {
    Prune();
    if (!followers.empty()) return;
    Cell at = flockPosition;
    CreateFollowers(1, at, followerTemplate);
    transform().localPosition(EnvironmentUnitToRealWorldConverter::ConvertBoardToRealWorldPos(at));
}

void FlockController::DestroyAllFollowers() {
    for (auto& r : followers)
        if (r) {
            r->gameObject().SetActive(false);
            eng::Object::Destroy(&r->gameObject());
        }
    followers.clear();
}

}  // namespace Brooktail
