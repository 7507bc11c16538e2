#include "engine/bt/SightCache.h"

namespace eng::bt {
namespace {

Transform* FindBone(Transform& root, const std::string& name) {
    if (root.name() == name) return &root;
    for (Transform* child : root.children())
        if (Transform* found = FindBone(*child, name)) return found;
    return nullptr;
}

}  // namespace

const std::vector<Ref<GameObject>>& SightCache::Tagged(const std::string& tag) {
    auto it = m_tagged.find(tag);
    if (it == m_tagged.end()) {
        std::vector<Ref<GameObject>> found;
        for (GameObject* go : GameObject::FindGameObjectsWithTag(tag)) found.emplace_back(go);
        it = m_tagged.emplace(tag, std::move(found)).first;
    }
    return it->second;
}

Transform* SightCache::Bone(GameObject& target, const std::string& bone) {
    if (bone.empty()) return &target.transform();
    BoneEntry& entry = m_bones[{&target, bone}];
    if (entry.owner.get() != &target) {
        entry.owner = &target;
        entry.bone = FindBone(target.transform(), bone);
    }
    return entry.bone.get();
}

void SightCache::Clear() {
    m_tagged.clear();
    m_bones.clear();
}

}  // namespace eng::bt
