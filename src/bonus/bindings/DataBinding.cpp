/*
 * Turns an assignment to a parameter into a bool on the animator found at creation, after any
 * speed-up or log entry that its kind asks for.
 */
#include "bonus/bindings/DataBinding.h"

#include "engine/scene/Fields.h"
#include "foundation/core/LoggerUtils.h"
#include "run/Gameplay.h"
#include "run/step/RunSpeed.h"

void DataBinding::Describe(engine::TypeInfo& type) {
    Component::Describe(type);
    type.Field("ani", &DataBinding::ani);
}

void DataBinding::OnCreate() {
    if (!ani) ani = Owner().GetInChildren<engine::Animator>();
}

DataBinding::Parameter& DataBinding::Parameter::operator=(bool value) {
    // The speed comes before the trigger, so the clip starts at the run's present pace.
    if (value && m_kind == Kind::Collision) m_binding->IncreaseSpeed();
    if (m_kind == Kind::LoggedDead) LoggerUtils::LogErrorFormat("AniKeyDead: {0}", m_key.hash);
    if (value || m_kind == Kind::Bool || m_kind == Kind::LoggedDead) m_binding->ani->SetBool(m_key, value);
    return *this;
}

void RunnerBinding::IncreaseSpeed() {
    const Gameplay* run = Gameplay::Instance();
    ani->speed = speed = run ? run->GetCurrenMoveXSpeed() / RunSpeed::BASE_SPEED : 1;
}
