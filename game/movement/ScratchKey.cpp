/*
 * Starts scratching on the PlayerMove of the same object and schedules its end with a timer.
 */
#include "game/movement/ScratchKey.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "game/movement/PlayerMove.h"

namespace cat {

void ScratchKey::Update() {
    if (!eng::Input::GetKeyDown(eng::KeyCode::E)) return;
    auto* move = GetComponent<PlayerMove>();
    if (!move) return;
    move->Scratching();
    // Drops the earlier stop: a second press after 3 s scratches until 8 s instead of ending at 5.
    CancelInvoke();
    Invoke([ref = eng::Ref<PlayerMove>(move)] {
        if (ref) ref->ScratchingBack();
    }, kScratchSeconds);
}

}  // namespace cat
