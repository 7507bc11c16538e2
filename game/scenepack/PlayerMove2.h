#pragma once
// A keyboard mover for a figure: the "Horizontal" and "Vertical" axes steer it relative to the
// camera, to itself or to the world; its speed eases towards the steered one; it turns the way it
// goes; Space jumps (gravity 10 units/s², never below the height it had when switched on) and
// Return runs `EnterAction` (calls such as "Door:GameObject.SetActive(false)").
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace cat::scenepack {

enum class ForwardMode : int32_t { Camera = 0, Player = 1, World = 2 };

class PlayerMove2 : public eng::Behaviour {
    PAW_COMPONENT(PlayerMove2)
    static constexpr float kGravity = 10;
    static constexpr float kJumpScale = 10 * 0.5f;

    ForwardMode forwardMode = ForwardMode::Camera;
    eng::Ref<eng::Transform> Camera;  // the view that "forward" follows (else the main camera)
    float Speed = 5;
    float VelocityDamping = 0.5f;
    bool RotatePlayer = true;
    float JumpTime = 1;
    std::vector<std::string> EnterAction;
    eng::Vector3 Velocity;  // horizontal
    float VerticalSpeed = 0;

    void VisitFields(eng::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    eng::Vector3 SteeredVelocity() const;
    void Jump(float dt);

    eng::Vector3 m_dampVelocity;
    float m_floor = 0;  // the height it had when switched on
};

}  // namespace cat::scenepack
