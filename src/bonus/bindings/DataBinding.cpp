#include "bonus/bindings/DataBinding.h"

#include "engine/scene/Fields.h"
#include "run/Gameplay.h"

void DataBinding::Describe(engine::TypeInfo& type) {
    Component::Describe(type);
    type.Field("ani", &DataBinding::ani);
}

void DataBinding::OnCreate() {
    if (!ani) ani = Owner().GetInChildren<engine::Animator>();
}

DataBinding::Parameter& DataBinding::Parameter::operator=(bool value) {
    if (value && m_kind == Kind::Collision) m_binding->IncreaseSpeed();
    if (value || m_kind == Kind::Bool) m_binding->ani->SetBool(m_key, value);
    return *this;
}

void RunnerBinding::IncreaseSpeed() {
    constexpr float FIRST_RUN_SPEED = 3;
    const Gameplay* run = Gameplay::Instance();
    ani->speed = speed = run ? run->GetCurrenMoveXSpeed() / FIRST_RUN_SPEED : 1;
}
