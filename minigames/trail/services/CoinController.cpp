#include "minigames/trail/services/CoinController.h"

#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "minigames/trail/services/CoinManager.h"
#include "minigames/trail/services/SoundManager.h"

namespace Brooktail {

void CoinController::Start() {
    started = true;
    Bounce(0.5f);
}

void CoinController::Update() { transform().Rotate(eng::Vector3{0, 2, 0}, eng::Transform::Space::World); }

// Up 0.5 in 0.5 s, then down again, each leg from where the coin stands, until stopped.
void CoinController::Bounce(float rise) {
    if (stop) return;
    bounce = eng::Tween::LocalMove(transform(), {0, rise, 0}, 0.5f)
                 .SetRelative()
                 .SetEase(eng::Ease::Linear)
                 .OnComplete([this, rise] { Bounce(-rise); });
}

void CoinController::OnTriggerEnter(eng::Collider& other) { TryCollect(other.gameObject()); }

bool CoinController::TryCollect(const eng::GameObject& other) {
    if (collected || !other.CompareTag("Follower")) return false;
    // Set before the payout, so a second follower touching the rising coin gets false and the coin
    // pays once.
    collected = true;
    if (CoinManager::Instance) CoinManager::Instance->AddCoins(1);
    SoundManager::Play("coin");
    FlyUp();
    return true;
}

void CoinController::GoUp() {
    if (collected) return;
    collected = true;
    FlyUp();
}

// Rises 10 units in 0.5 s, then is put aside under the coin manager.
void CoinController::FlyUp() {
    stop = true;
    bounce.Kill();
    eng::Tween::LocalMove(transform(), {0, 10, 0}, 0.5f).SetRelative().SetEase(eng::Ease::Linear).OnComplete([this] {
        gameObject().SetActive(false);
        transform().position(eng::Vector3::zero());
        if (CoinManager::Instance) transform().SetParent(&CoinManager::Instance->transform());
        parked = true;
    });
}

CoinController* CoinController::TakeParked() {
    CoinManager* manager = CoinManager::Instance.get();
    if (!manager) return nullptr;
    eng::Transform& shelf = manager->transform();
    for (int i = 0; i < shelf.childCount(); ++i) {
        auto* coin = shelf.GetChild(i)->GetComponent<CoinController>();
        if (coin && coin->parked && !coin->gameObject().activeSelf()) return coin;
    }
    return nullptr;
}

void CoinController::DropAgain(const eng::Vector3& position, eng::Transform* parent) {
    parked = false;
    collected = false;
    stop = false;
    transform().SetParent(parent);
    transform().position(position);
    transform().rotation(eng::Quaternion::identity());
    gameObject().SetActive(true);
    // A coin that never started bobs from its Start, as a new one does.
    if (started) Bounce(0.5f);
}

}  // namespace Brooktail
