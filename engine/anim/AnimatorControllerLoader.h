#pragma once
// Reads animator controllers from JSON (assets/animators/*.json):
//   {"parameters": [{"name": "Speak", "type": "Bool", "default": false},
//                   {"name": "TouchType", "type": "Int"}, {"name": "MoveSpeed", "type": "Float"},
//                   {"name": "EnterTouch", "type": "Trigger"}],
//    "layers": [{"name": "Base Layer", "weight": 1, "defaultState": "Idle",
//      "states": [{"name": "Idle", "tag": "Idle", "clip": "animations/Cat.json#Idle", "loop": true,
//                  "speed": 1, "speedParameter": "MoveSpeed",
//                  "behaviours": [{"type": "AnimationEnter", "CatMoveClip": "sounds/move.wav"}],
//                  "transitions": [{"to": "Talk", "conditions": [{"parameter": "Speak", "mode": "If"}],
//                                   "exitTime": 0.9, "duration": 0.25, "offset": 0}]}],
//      "anyState": [{"to": "Touch", "conditions": [{"parameter": "EnterTouch", "mode": "If"}],
//                    "duration": 0.1, "canTransitionToSelf": true}]}]}
// Condition modes: "If" (or "True", "Trigger"), "IfNot" ("False"), "Greater", "Less" (int or
// float), "Equals", "NotEqual" (int), each with a "threshold". A transition without "exitTime"
// waits for its conditions alone; it needs one or the other. "clip" is an asset path or an inline
// clip (AnimationClipLoader). A state's "loop" defaults to its clip's. Each problem is logged as
// "<file>: <field>: <what>" and that piece is left out; the rest of the controller loads.
#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"

namespace eng {

class AnimatorControllerLoader {
public:
    // nullptr with error when the file cannot be read or has no layer with a state.
    static std::shared_ptr<AnimatorController> Load(const std::string& file, std::string& error);
    static std::shared_ptr<AnimatorController> FromJsonText(const std::string& text, const std::string& where,
                                                            std::string& error);
};

}  // namespace eng
