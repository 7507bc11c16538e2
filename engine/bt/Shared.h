#pragma once
// Shared<T>: a typed SharedVariable. As a task field it is an input:
//
//     class Eat : public eng::bt::Action {
//         PAW_TASK(Eat)
//         eng::bt::SharedFloat Strength;   // asset: "Strength": 0.5 or {"variable": "Hunger"}
//         void VisitFields(eng::FieldVisitor& f) override { f("Strength", Strength); }
//         eng::bt::TaskStatus OnUpdate() override { Strength = Strength.Value() + 0.1f; ... }
//     };
//
// Every value type needs a name for tree assets: SharedTypeName<T> (the built-in ones are in
// SharedTypes.h); a new type is also registered with VariableTypes::Register<T>().
#include <utility>

#include "engine/bt/SharedVariable.h"

namespace eng::bt {

template <class T>
struct SharedTypeName;  // static constexpr const char* value

template <class T>
class Shared : public SharedVariable {
public:
    using ValueType = T;

    Shared() = default;
    Shared(T value) : m_value(std::move(value)) {}  // NOLINT: a constant converts to an input
    Shared(const Shared& other) : SharedVariable(other), m_value(other.Value()) {}
    Shared& operator=(const Shared& other) {
        SetValue(other.Value());
        return *this;
    }
    Shared& operator=(const T& value) {
        SetValue(value);
        return *this;
    }

    // The bound variable's value, else the input's own.
    const T& Value() const { return m_bound ? m_bound->m_value : m_value; }
    void SetValue(T value) { (m_bound ? m_bound->m_value : m_value) = std::move(value); }
    T& Mutable() { return m_bound ? m_bound->m_value : m_value; }
    operator const T&() const { return Value(); }  // NOLINT: reads like the value it holds

    const char* TypeName() const override { return SharedTypeName<T>::value; }
    FieldInfo ValueField(const char* fieldName) override { return MakeFieldInfo<T>(fieldName, Mutable()); }
    std::unique_ptr<SharedVariable> Clone() const override {
        auto copy = std::make_unique<Shared<T>>(Value());
        copy->name(name());
        return copy;
    }
    bool CopyValueFrom(const SharedVariable& other) override {
        auto* same = dynamic_cast<const Shared<T>*>(&other);
        if (same) SetValue(same->Value());
        return same != nullptr;
    }
    bool Bind(SharedVariable* variable) override {
        m_bound = dynamic_cast<Shared<T>*>(variable);
        return m_bound != nullptr || variable == nullptr;
    }
    SharedVariable* bound() const override { return m_bound; }

private:
    T m_value{};
    Shared<T>* m_bound = nullptr;
};

}  // namespace eng::bt

namespace eng {

// A task's Shared<T> field is visited as a record that presents itself as an input.
template <class T>
struct FieldTraits<bt::Shared<T>, void> {
    static constexpr FieldKind kind = FieldKind::Record;
    static void Visit(void* record, FieldVisitor& visitor) { static_cast<bt::Shared<T>*>(record)->VisitInput(visitor); }
};

}  // namespace eng
