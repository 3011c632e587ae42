/*
 * Passes the end of the death clip on to the member, and what the sword's area meets to
 * NinjaObject::Slash.
 */
#include "bonus/ninja/EventNinja.h"

#include "bonus/ninja/NinjaObject.h"
#include "engine/scene/Fields.h"

void EventNinja::Describe(engine::TypeInfo& type) {
    MemberRelay::Describe(type);
    type.Handler("DieDone", &EventNinja::DieDone);
}

void EventNinja::DieDone() {
    if (member) member->OnDieDone();
}

void EventNinja::Sense(Met kind, engine::Object& other) {
    // The cast gives null for a missing member or one of another form, and the contact is then
    // dropped.
    if (auto* ninjaObject = dynamic_cast<NinjaObject*>(member)) ninjaObject->Slash(kind, other);
}
