#pragma once

namespace eng {

// Registers Animator, Animation and SkinnedMeshRenderer for scene files, and the loaders of
// animator controllers ("animators/*.json") and clips ("animations/*.json").
void RegisterAnimComponents();

}  // namespace eng
