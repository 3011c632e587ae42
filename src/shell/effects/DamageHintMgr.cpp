/*
 * Shows floating texts from a list that grows on demand. `AddDamageInfo` takes the first text that
 * is switched off, or a new copy of the prototype when all are in use. A text switches itself off
 * at the end of its life, which is what frees it, so entries are reused and never removed.
 */
#include "shell/effects/DamageHintMgr.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "foundation/core/Persistent.h"

using namespace engine;

void DamageHintMgr::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Field("m_prototype", &DamageHintMgr::m_prototype);
}

DamageHintMgr* DamageHintMgr::Instance() {
    return InstanceSlot<DamageHintMgr>();
}

void DamageHintMgr::OnCreate() {
    InstanceSlot<DamageHintMgr>() = this;
}

void DamageHintMgr::AddDamageInfo(const std::string& damage, Vec2 pos, DamageInfo::DamageType damageType) {
    constexpr float LIFE_SECONDS = 0.6F;
    DamageInfo& info = TakeFree();
    info.Owner().SetActive(true);
    info.SetInfo(damage, damageType, pos, LIFE_SECONDS);
    // A reused text would otherwise keep its old place among its siblings and could lie beneath
    // older ones.
    info.Owner().MoveToFront();
}

DamageInfo& DamageHintMgr::TakeFree() {
    for (DamageInfo* info : m_damageInfos) {
        if (!info->Owner().IsActiveSelf()) return *info;
    }
    return *m_damageInfos.emplace_back(&m_prototype->Instantiate(&Owner()).Require<DamageInfo>());
}

// Switched off is what `TakeFree` takes for free, so the cleared texts can be used again at once.
void DamageHintMgr::ClearAll() const {
    for (const DamageInfo* info : m_damageInfos) info->Owner().SetActive(false);
}
