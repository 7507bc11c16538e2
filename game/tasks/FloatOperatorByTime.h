#pragma once
// Lets a value drift by a rate per second of game time, at most once a second: with at least 1 s
// since the last change, dt = the time since then and storeResult = float1 (op) dt × float2,
// clamped to [minValue, maxValue]. Within the second it answers Success and changes nothing.
// Multiply and Divide scale float1 × / ÷ float2 by dt; Min, Max and Modulo store 0.
#include <cstdint>

#include "engine/bt/Action.h"
#include "engine/bt/SharedTypes.h"

namespace cat::tasks {

enum class FloatOperation : int32_t { Add = 0, Subtract = 1, Multiply = 2, Divide = 3, Min = 4, Max = 5, Modulo = 6 };

class FloatOperatorByTime : public eng::bt::Action {
    PAW_TASK(FloatOperatorByTime)
    FloatOperation operation = FloatOperation::Add;
    eng::bt::SharedFloat float1;
    eng::bt::SharedFloat float2;
    eng::bt::SharedFloat storeResult;
    eng::bt::SharedFloat minValue;
    eng::bt::SharedFloat maxValue = 100;
    float beforeTime = 0;

    void VisitFields(eng::FieldVisitor& f) override;
    void OnAwake() override;
    eng::bt::TaskStatus OnUpdate() override;
    void OnReset() override;

    // The unclamped result of the operation over dt seconds.
    static float Apply(FloatOperation operation, float float1, float float2, float dt);
};

}  // namespace cat::tasks
