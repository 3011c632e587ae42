/*
 * Passes clip events to the member, binding and sorting group that OnCreate looks up among the
 * objects above. Subclasses override the handlers to filter them.
 */
#include "bonus/relays/MemberRelay.h"

#include "bonus/bindings/DataBinding.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Fields.h"
#include "run/horde/ZombieObject.h"

void MemberRelay::Describe(engine::TypeInfo& type) {
    TagSensor::Describe(type);
    type.Handler("InitAppear", &MemberRelay::InitAppear)
        .Handler("AppearFinish", &MemberRelay::AppearFinish)
        .Handler("SpeedNormal", &MemberRelay::SpeedNormal)
        .Handler("NormalSpeed", &MemberRelay::SpeedNormal);
}

void MemberRelay::OnCreate() {
    member = Owner().GetInParent<ZombieObject>();
    binding = Owner().GetInParent<RunnerBinding>();
    sortingGroup = Owner().GetInParent<engine::SortingGroup>();
}

void MemberRelay::InitAppear() {
    // The member at index 0 keeps its order. For the others only the member is checked, so a
    // sorting group must exist too.
    if (member && member->alignIdx() != 0) sortingGroup->order = ZombieObject::ORDER_FOREMOST;
}

void MemberRelay::AppearFinish() {
    // The index does not change; the call is made for its effect on the drawing order, which
    // InitAppear had overridden.
    if (member) member->SetAlignIdx(member->alignIdx());
}

void MemberRelay::SpeedNormal() {
    if (binding) binding->SpeedNormal();
}
