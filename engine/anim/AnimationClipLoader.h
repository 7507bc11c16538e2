#pragma once
// Reads keyframe clips from JSON:
//   {"length": 1.0, "loop": true,
//    "curves": [
//      {"path": "Tail", "property": "localRotation", "keys": [[0, 0, 0, 10], [0.5, 0, 0, -10], [1, 0, 0, 10]]},
//      {"path": "Body", "property": "localPosition", "keys": [[0, 0, 0.5, 0], [1, 0, 0.55, 0]]},
//      {"path": "Body", "property": "localScale",    "keys": [[0, 1, 1, 1]]},
//      {"path": "ZzZ",  "property": "active",        "keys": [[0, 0], [0.5, 1]]},
//      {"path": "Face", "property": "blendShape", "index": 0, "keys": [[0, 0], [1, 100]]}],
//    "events": [{"time": 0.5, "function": "OnStepCall", "int": 1}]}
// A key is [time, values...]: three values for positions and scales, three euler degrees or
// four quaternion components for rotations, one value for a flag or a weight (0-100). "length"
// defaults to the last key or event. Events carry "int", "float" or "string" arguments.
// A file may hold several clips under "clips" {"Idle": {...}}, loaded as "file.json#Idle".
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace eng {

class AnimationClipLoader {
public:
    // The asset loader: a clip file, or the clip `subName` of a file of clips.
    static std::shared_ptr<AnimationClip> Load(const std::string& file, const std::string& subName, std::string& error);
    // One clip from its JSON text; problems with single curves or events are added to
    // warnings ("<where>: <field>: <what>") and that piece is left out.
    static std::shared_ptr<AnimationClip> FromJsonText(const std::string& text, const std::string& where,
                                                       std::vector<std::string>& warnings);
};

}  // namespace eng
