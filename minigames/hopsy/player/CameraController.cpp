#include "minigames/hopsy/player/CameraController.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/InstanceSlot.h"
#include "engine/scene/Transform.h"
#include "minigames/hopsy/player/PlayerController.h"

namespace Tidewell {

void CameraController::Awake() {
    eng::InstanceSlot::TakeOver(Instance, this);
}

void CameraController::OnDestroy() {
    eng::InstanceSlot::Release(Instance, this);
}

// The ball's starting height: where it stands, or, when its first jump has already begun in an
// earlier Start this frame, the height that jump started from.
void CameraController::Start() {
    PlayerController* player = PlayerController::Instance.get();
    if (!player) return;
    float start = player->PlayerState() == PlayerState::Player_Prepare ? player->transform().position().y
                                                                       : player->TargetY();
    originalDistance = transform().position().y - start;
}

void CameraController::Update() {
    PlayerController* player = PlayerController::Instance.get();
    if (!player || player->PlayerState() != PlayerState::Player_Living) return;
    eng::Vector3 position = transform().position();
    if (position.y - player->TargetY() >= originalDistance) return;
    eng::Vector3 target(player->transform().position().x, player->TargetY() + originalDistance, position.z);
    transform().position(eng::Vector3::SmoothDamp(position, target, velocity, smoothTime, eng::Time::deltaTime()));
}

}  // namespace Tidewell
