#include "minigames/trail/TrailComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "minigames/trail/ads/AdDisplayer.h"
#include "minigames/trail/environment/EnvironmentChunkBuilder.h"
#include "minigames/trail/environment/EnvironmentChunkVisualController.h"
#include "minigames/trail/environment/EnvironmentManager.h"
#include "minigames/trail/environment/EnvironmentUnitToRealWorldConverter.h"
#include "minigames/trail/flock/AutoDestroySelf.h"
#include "minigames/trail/flock/EnemyController.h"
#include "minigames/trail/flock/FlockController.h"
#include "minigames/trail/flock/FollowerController.h"
#include "minigames/trail/flock/InputHandler.h"
#include "minigames/trail/flock/JumpLineController.h"
#include "minigames/trail/flock/LeaderController.h"
#include "minigames/trail/services/CharacterData.h"
#include "minigames/trail/services/CharacterManager.h"
#include "minigames/trail/services/CoinController.h"
#include "minigames/trail/services/CoinManager.h"
#include "minigames/trail/services/ScreenshotSharer.h"
#include "minigames/trail/services/ScoreManager.h"
#include "minigames/trail/services/SoundManager.h"
#include "minigames/trail/session/AutoPlayer.h"
#include "minigames/trail/session/CameraController.h"
#include "minigames/trail/session/GameManager.h"
#include "minigames/trail/session/GameSessionController.h"
#include "minigames/trail/session/TurnHint.h"
#include "minigames/trail/session/UIController.h"
#include "minigames/trail/session/UIManager.h"

namespace Brooktail {

void RegisterTrailComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<EnvironmentUnitToRealWorldConverter>();
    ComponentRegistry::Register<EnvironmentChunkBuilder>();
    ComponentRegistry::Register<EnvironmentChunkVisualController>();
    ComponentRegistry::Register<EnvironmentManager>();
    ComponentRegistry::Register<LeaderController>();
    ComponentRegistry::Register<FollowerController>();
    ComponentRegistry::Register<FlockController>();
    ComponentRegistry::Register<JumpLineController>();
    ComponentRegistry::Register<InputHandler>();
    ComponentRegistry::Register<AutoDestroySelf>();
    ComponentRegistry::Register<EnemyController>();
    ComponentRegistry::Register<ScoreManager>();
    ComponentRegistry::Register<CoinManager>();
    ComponentRegistry::Register<CharacterData>();
    ComponentRegistry::Register<CharacterManager>();
    ComponentRegistry::Register<CoinController>();
    ComponentRegistry::Register<SoundManager>();
    ComponentRegistry::Register<GameManager>();
    ComponentRegistry::Register<GameSessionController>();
    ComponentRegistry::Register<UIController>();
    ComponentRegistry::Register<UIManager>();
    ComponentRegistry::Register<CameraController>();
    ComponentRegistry::Register<AutoPlayer>();
    ComponentRegistry::Register<AdDisplayer>();
    ComponentRegistry::Register<TurnHint>();
    ComponentRegistry::Register<ScreenshotSharer>();
}

}  // namespace Brooktail
