#include "game/tasks/FloatOperatorByTime.h"

#include "engine/core/Time.h"

namespace cat::tasks {

using eng::bt::TaskStatus;

void FloatOperatorByTime::VisitFields(eng::FieldVisitor& f) {
    f("operation", operation);
    f("float1", float1);
    f("float2", float2);
    f("storeResult", storeResult);
    f("minValue", minValue);
    f("maxValue", maxValue);
    f("beforeTime", beforeTime);
}

void FloatOperatorByTime::OnAwake() { beforeTime = eng::Time::time(); }

void FloatOperatorByTime::OnReset() {
    operation = FloatOperation::Add;
    float1 = 0;
    float2 = 0;
    storeResult = 0;
}

float FloatOperatorByTime::Apply(FloatOperation operation, float float1, float float2, float dt) {
    switch (operation) {
        case FloatOperation::Add: return float1 + dt * float2;
        case FloatOperation::Subtract: return float1 - dt * float2;
        case FloatOperation::Multiply: return dt * float1 * float2;
        case FloatOperation::Divide: return dt * float1 / float2;
        default: return 0;
    }
}

TaskStatus FloatOperatorByTime::OnUpdate() {
    const float now = eng::Time::time();
    if (now - beforeTime < 1) return TaskStatus::Success;
    const float dt = now - beforeTime;
    beforeTime = now;
    float result = Apply(operation, float1, float2, dt);
    if (result < minValue.Value()) result = minValue.Value();
    if (result > maxValue.Value()) result = maxValue.Value();
    storeResult = result;
    return TaskStatus::Success;
}

}  // namespace cat::tasks
