/*
 * Lets two fields mute inherited clip events: isMonsterInShop drops both appearance events, and
 * isNotRun drops the speed event. The end of a death goes to the member that the base class found,
 * if there is one.
 */
#include "bonus/relays/EventMonster.h"

#include "engine/scene/Fields.h"
#include "run/horde/ZombieObject.h"

void EventMonster::Describe(engine::TypeInfo& type) {
    MemberRelay::Describe(type);
    type.Field("isNotRun", &EventMonster::isNotRun)
        .Field("isMonsterInShop", &EventMonster::isMonsterInShop)
        .Handler("OnDieDone", &EventMonster::OnDieDone);
}

void EventMonster::InitAppear() {
    if (!isMonsterInShop) MemberRelay::InitAppear();
}

void EventMonster::AppearFinish() {
    if (!isMonsterInShop) MemberRelay::AppearFinish();
}

void EventMonster::SpeedNormal() {
    if (!isNotRun) MemberRelay::SpeedNormal();
}

void EventMonster::OnDieDone() {
    if (member) member->DieDone();
}
