#pragma once
// Static facade over the current App's InputService:
//     if (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began) ...
//     if (Input::GetMouseButtonDown(0)) ray = Camera::main()->ScreenPointToRay(Input::mousePosition());
// Positions are screen pixels, origin at the bottom-left corner, y up.
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {

class InputService;

class Input {
public:
    static int touchCount();
    static Touch GetTouch(int index);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();  // z is 0
    static Vector2 mouseScrollDelta();
    static std::string inputString();  // the text typed since the previous frame
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    static float GetAxis(const std::string& axisName);
    static float GetAxisRaw(const std::string& axisName);
    static bool touchSupported() { return true; }

    static InputService& Service();  // the current App's input state
};

}  // namespace eng
