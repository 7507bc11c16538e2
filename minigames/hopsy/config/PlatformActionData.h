/*
 * Carries a group's movement settings, copied unchanged by LevelGenerator, inside a creation
 * record to the platform that is set up from it. Distances and speed default to zero.
 */
#pragma once
// The sideways-movement parameters of one planned platform.
#include "minigames/hopsy/config/LerpType.h"

namespace Tidewell {

class PlatformActionData {
public:
    float MovingPlatformFrequency() const { return m_movingPlatformFrequency; }
    float MovingLeftDistance() const { return m_movingLeftDistance; }
    float MovingRightDistance() const { return m_movingRightDistance; }
    float MovingSpeed() const { return m_movingSpeed; }
    // The type is written with its namespace because inside the class the plain name LerpType
    // means this getter. The same holds for the setter and the field.
    Tidewell::LerpType LerpType() const { return m_lerpType; }

    void SetMovingPlatformFrequency(float value) { m_movingPlatformFrequency = value; }
    void SetMovingLeftDistance(float value) { m_movingLeftDistance = value; }
    void SetMovingRightDistance(float value) { m_movingRightDistance = value; }
    void SetMovingSpeed(float value) { m_movingSpeed = value; }
    void SetLerpType(Tidewell::LerpType value) { m_lerpType = value; }

private:
    float m_movingPlatformFrequency = 0;
    float m_movingLeftDistance = 0;
    float m_movingRightDistance = 0;
    float m_movingSpeed = 0;
    Tidewell::LerpType m_lerpType = Tidewell::LerpType::Liner;
};

}  // namespace Tidewell
