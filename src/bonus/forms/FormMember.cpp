/*
 * Gives the forms' members their common behaviour: the game step, the push against a parked
 * vehicle, the choice of a skin and removal without a clip. Flips are credited to the form that
 * `Type` returns, and deaths go through Gameplay.
 */
#include "bonus/forms/FormMember.h"

#include "bonus/bindings/DataBinding.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "run/Gameplay.h"
#include "run/horde/Outcomes.h"
#include "shell/audio/SFXManager.h"
#include "world/obstacles/VehicleObject.h"

using namespace engine;

void FormMember::OnGameStep(float dtTime) {
    LetGoOfCar();
    BasePlayerObject::OnGameStep(dtTime);  // NOLINT(bugprone-parent-virtual-call)
    KillOutBound();
}

void FormMember::TouchParked(VehicleObject& vehicle, const Encounter& how) {
    if (how.roof) vehicle.SignalHasAnythingOnRoof();
    if (!how.front) return;
    collisionCar = &vehicle;
    // Noted before the hit, because that hit may already flip the vehicle.
    vehicle.destroyByBonus = Type();
    if (vehicle.OnHit(unitId(), nullptr)) Outcomes::CountFlip(vehicle, Type());
}

void FormMember::WearSkin(int unitId, DataBinding& binding) {
    // Inactive ones are included because an earlier use has switched off every skin but one.
    if (monsters.empty()) monsters = Owner().GetAllInChildren<Animator>(Include::Inactive);
    // With three skins, unit id 7 shows the one at index 1. There must be at least one, or the
    // remainder divides by zero.
    binding.ani = monsters[unitId % monsters.size()];
    for (const Animator* skin : monsters) skin->Owner().SetActive(skin == binding.ani);
    frontHat = &binding.ani->Owner().At<Sprite>("hatFront");
    rearHat = &binding.ani->Owner().At<Sprite>("hatRear");
}

void FormMember::SinkIntoCrowd() {
    sortingGroup->order = alignIdx() == 0 ? ORDER_HATTED : ORDER_BARE;
}

bool FormMember::DieAtOnce(DeathReason reason) {
    if (!isSpawnDone()) return false;
    Gameplay::Instance()->SignalKillZombie(this, reason);
    return true;
}

void FormMember::PlayFallingCry() const {
    // There is one cry fewer than there are voices: the voice after this one shares it.
    constexpr int SHARED_CRY = 5;
    // Ids 5 and 6 both play DZ_5, and id 7 plays DZ_6.
    const int cry = m_zoombieID > SHARED_CRY ? m_zoombieID - 1 : m_zoombieID;
    SFXManager::Instance()->PlaySound("DZ_" + std::to_string(cry));
}
