#include "engine/anim/AnimComponents.h"

#include "engine/anim/AimSolver.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClipLoader.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/anim/TweenPath.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ComponentRegistry.h"

namespace eng {

void RegisterAnimComponents() {
    ComponentRegistry::Register<Animator>();
    ComponentRegistry::Register<Animation>();
    ComponentRegistry::Register<SkinnedMeshRenderer>();
    ComponentRegistry::Register<AimSolver>();
    ComponentRegistry::Register<TweenPath>();
    Assets::RegisterLoader<AnimatorController>(
        [](const std::string& file, const std::string&, std::string& error) -> std::shared_ptr<Asset> {
            return AnimatorControllerLoader::Load(file, error);
        });
    Assets::RegisterLoader<AnimationClip>(
        [](const std::string& file, const std::string& sub, std::string& error) -> std::shared_ptr<Asset> {
            return AnimationClipLoader::Load(file, sub, error);
        });
}

}  // namespace eng
