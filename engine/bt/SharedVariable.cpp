#include "engine/bt/SharedVariable.h"

namespace eng::bt {

void SharedInputVisitor::Visit(const FieldInfo& field) {
    if (field.kind == FieldKind::Record && !m_field) {
        m_field = field.name;
        m_wasInput = false;
        field.visitRecord(field.ptr, *this);  // a shared input answers through VisitInput
        m_field = nullptr;
        if (m_wasInput) return;
    } else if (m_field) {
        return;  // a member of a plain record, not a field of the task
    }
    Other(field);
}

void SharedVariable::VisitInput(FieldVisitor& visitor) {
    auto* inputs = dynamic_cast<SharedInputVisitor*>(&visitor);
    if (inputs && inputs->m_field) {
        inputs->m_wasInput = true;
        inputs->Input(inputs->m_field, *this);
    } else {
        visitor.Visit(ValueField("value"));
    }
}

}  // namespace eng::bt
