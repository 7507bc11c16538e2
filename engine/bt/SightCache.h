#pragma once
// What the sight test looks up once per run of a tree: the objects of a tag and the bones of
// targets. Each BehaviourTree has one and clears it when a run of the tree completes, so objects
// made or tagged meanwhile are seen from the next run on.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace eng::bt {

class SightCache {
public:
    // The living objects carrying tag, as found on the first call since the last Clear.
    const std::vector<Ref<GameObject>>& Tagged(const std::string& tag);
    // The transform named bone in target's hierarchy (target itself when bone is empty); null
    // when it has none.
    Transform* Bone(GameObject& target, const std::string& bone);
    void Clear();
    bool empty() const { return m_tagged.empty() && m_bones.empty(); }

private:
    std::map<std::string, std::vector<Ref<GameObject>>> m_tagged;
    struct BoneEntry {
        Ref<GameObject> owner;  // an entry whose owner died is looked up again
        Ref<Transform> bone;
    };
    std::map<std::pair<const GameObject*, std::string>, BoneEntry> m_bones;
};

}  // namespace eng::bt
