#pragma once
// A named, typed value of a behaviour tree, or a task input that may be bound to one.
//
// Tree variables are declared in the tree asset and live in the BehaviourTree component. A task
// input (a Shared<T> field of the task) holds a constant from the asset, or is bound by the asset
// to a tree variable of the same type: reading it reads the variable, writing it writes the
// variable (a request the task consumes, a result it stores).
#include <memory>
#include <string>

#include "engine/scene/FieldVisitor.h"

namespace eng::bt {

class SharedVariable;

// Sorts a task's fields: every shared input goes to Input, every other field to Other.
class SharedInputVisitor : public FieldVisitor {
public:
    virtual void Input(const char* fieldName, SharedVariable& input) = 0;
    virtual void Other(const FieldInfo& /*field*/) {}
    void Visit(const FieldInfo& field) final;

private:
    friend class SharedVariable;
    const char* m_field = nullptr;  // the record field being asked whether it is an input
    bool m_wasInput = false;
};

class SharedVariable {
public:
    virtual ~SharedVariable() = default;

    const std::string& name() const { return m_name; }
    void name(std::string value) { m_name = std::move(value); }
    // The type's name in tree assets: "Int", "Float", "Bool", "String", "Vector3", ...
    virtual const char* TypeName() const = 0;
    // The value as a designer field named fieldName (reading and writing JSON, the inspector).
    virtual FieldInfo ValueField(const char* fieldName) = 0;
    // A new unbound variable of the same type, name and value.
    virtual std::unique_ptr<SharedVariable> Clone() const = 0;
    // Takes the other's value; false when its type differs.
    virtual bool CopyValueFrom(const SharedVariable& other) = 0;

    // Inputs: reads and writes go to `variable` from now on; false (and unbound) when its type
    // differs. nullptr unbinds.
    virtual bool Bind(SharedVariable* variable) = 0;
    virtual SharedVariable* bound() const = 0;
    bool IsBound() const { return bound() != nullptr; }

    // How a task's field visit presents an input: to a SharedInputVisitor as an input, to any
    // other visitor as its value field.
    void VisitInput(FieldVisitor& visitor);

private:
    std::string m_name;
};

}  // namespace eng::bt
