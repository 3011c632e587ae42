/*
 * Two sensors that act for the gold zombie above them in the object tree, so a GoldZObject must be
 * found there. One only starts its reaching clip; the other changes the obstacles themselves.
 */
#include "bonus/gold/GoldTriggers.h"

#include "bonus/gold/GoldZObject.h"
#include "run/horde/Outcomes.h"
#include "world/obstacles/BombObject.h"
#include "world/obstacles/MovingCar.h"
#include "world/obstacles/VehicleObject.h"

void TriggerMidas::Sense(Met kind, engine::Object& /*other*/) {
    if (kind != Met::Human && kind != Met::Bomb) return;
    auto* goldZObject = Owner().GetInParent<GoldZObject>();
    if (goldZObject->alignIdx() == 0) goldZObject->ReachOut();
}

void Goldz_Lv0_Trigger::Sense(Met kind, engine::Object& other) {
    if (kind == Met::Bomb) {
        other.Require<BombObject>().TurnIntoGold();
        Outcomes::CountBomb(BonusType::GoldZ);
    } else if (kind == Met::Parked) {
        // The zombie's own object is handed over, not the sensor's. Of the three kinds, only a
        // bomb is counted here.
        other.Require<VehicleObject>().TurnIntoGold(&Owner().GetInParent<GoldZObject>()->Owner());
    } else if (kind == Met::Racing) {
        other.Require<MovingCar>().TurnIntoGold();
    }
}
