#include "tests/engine/bt/TestTasks.h"

#include <gtest/gtest.h>

namespace eng::bt::test {

std::shared_ptr<TreeAsset> TreeFromText(const std::string& json) {
    RegisterTestTasks();
    std::string error;
    auto asset = TreeAssetLoader::FromJsonText(json, "test tree", error);
    EXPECT_TRUE(asset) << error;
    if (asset) asset->assetPath("trees/Test.json");
    return asset;
}

BehaviourTree* TreeObject(const std::string& json, const std::string& name) {
    auto* go = GameObject::Create(name);
    auto* tree = go->AddComponent<BehaviourTree>();
    tree->tree = TreeFromText(json);
    return tree;
}

}  // namespace eng::bt::test
