/*
 * Adds up frame time since the last enabling and switches the owner off in the first update that
 * reaches `seconds`.
 */
#include "engine/animation/Lifetime.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace engine {

void Lifetime::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Field("seconds", &Lifetime::seconds);
}

void Lifetime::Update() {
    m_age += Time::Delta();
    if (m_age >= seconds) Owner().SetActive(false);
}

}  // namespace engine
