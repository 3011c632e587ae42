/*
 * Turns named clip events into changes of the human's look and state. OnCreate finds the
 * HumanObject above, which OnCompleteAni tells that the death is over. OnEnable and OnCompleteAni
 * both return to the resting look: ghost off and, unless the group has STREET_ORDER, drawn below
 * the forms' art.
 */
#include "bonus/relays/EventHuman.h"

#include "bonus/relays/DrawnOverForms.h"
#include "engine/scene/Fields.h"
#include "run/HumanObject.h"

void EventHuman::Describe(engine::TypeInfo& type) {
    Component::Describe(type);
    type.Field("ghostEffect", &EventHuman::ghostEffect)
        .Field("sgHuman", &EventHuman::sgHuman)
        .Handler("OnCompleteAni", &EventHuman::OnCompleteAni)
        .Handler("RunGhostEffect", &EventHuman::RunGhostEffect)
        .Handler("SetOrderOnBonus", &EventHuman::SetOrderOnBonus)
        .Handler("SetOrderBelowBonus", &EventHuman::SetOrderBelowBonus);
}

void EventHuman::OnCreate() {
    humanObject = Owner().GetInParent<HumanObject>();
}

void EventHuman::OnEnable() {
    if (ghostEffect) ghostEffect->SetActive(false);
    if (sgHuman && sgHuman->order != STREET_ORDER) SetOrderBelowBonus();
}

void EventHuman::OnCompleteAni() {
    if (ghostEffect) ghostEffect->SetActive(false);
    // There is no null check here, so this event needs a HumanObject above the relay.
    humanObject->OnDieDone();
    if (sgHuman && sgHuman->order != STREET_ORDER) SetOrderBelowBonus();
}

void EventHuman::RunGhostEffect() {
    if (ghostEffect) ghostEffect->SetActive(true);
}

void EventHuman::SetOrderOnBonus() {
    SetDrawnOverForms(sgHuman, true);
}

void EventHuman::SetOrderBelowBonus() {
    SetDrawnOverForms(sgHuman, false);
}
