// Which quests each of the game's actions counts for. The numbers are quest ids, as they are saved.

#include <map>

#include "foundation/core/LoggerUtils.h"
#include "foundation/util/EnumName.h"
#include "missions/quests/QuestMgr.h"

namespace {

using Values = std::vector<QuestMgr::Value>;
using enum QuestMgr::Operator;

/// No target is this low, so an action that only counts never finishes a quest that compares.
constexpr int NO_VALUE = -1;

template <class T>
const T& At(const Values& values, size_t index) {
    return std::get<T>(values.at(index));
}

int Number(const Values& values, size_t index) {
    const float* fraction = std::get_if<float>(&values.at(index));
    return fraction ? static_cast<int>(*fraction) : At<int>(values, index);
}

bool Says(const Values& values, size_t index, std::string_view word) {
    return At<std::string>(values, index) == word;
}

void Count(int quest) {
    QuestMgr::Trigger(quest, NO_VALUE, AT_LEAST);
}

void CountInZone(int quest, int zone) {
    QuestMgr::TriggerAtScene(quest, zone, NO_VALUE, AT_LEAST);
}

/// The reason, a measured value, a flag.
void AllDeath(const Values& values) {
    QuestMgr::Trigger(101, Number(values, 1), EQUAL);
    if (At<bool>(values, 2)) Count(202);
    const DeathReason reason = At<DeathReason>(values, 0);
    if (reason == DeathReason::BeBlocked) Count(157);
    if (reason == DeathReason::Helicopter) Count(98);
    if (reason == DeathReason::MovingVehicle) Count(75);
}

/// The name of the form.
void SkipBomb(const Values& values) {
    if (Says(values, 0, EnumName(BonusType::Quarterback))) Count(40);
    if (Says(values, 0, EnumName(BonusType::GoldZ))) Count(106);
}

/// Two numbers that tell the purchase.
void BuyConsumable(const Values& values) {
    if (Number(values, 0) == 1 && Number(values, 1) == 3) Count(124);
    if (Number(values, 0) == 0) Count(209);
}

/// A measured value, the zone.
void JumpInHole(const Values& values) {
    QuestMgr::TriggerAtScene(103, Number(values, 1), Number(values, 0), AT_LEAST);
    CountInZone(201, Number(values, 1));
}

/// Where the human was, what caught it, the zone.
void EatCivilian(const Values& values) {
    Count(2);
    CountInZone(66, Number(values, 2));
    if (Says(values, 0, "car")) Count(189);
    if (Says(values, 1, "balloon")) Count(205);
}

/// The zone.
void ExplodeBomb(const Values& values) {
    CountInZone(88, Number(values, 0));
}

/// What was destroyed.
void WaveDestroys(const Values& values) {
    Count(187);
    if (Says(values, 0, "vehicle")) Count(208);
}

/// A measured value, and two for second targets.
void ReachTunnel(const Values& values) {
    const int measured = Number(values, 0);
    QuestMgr::Trigger(70, measured, EQUAL);
    QuestMgr::Trigger2NB(91, Number(values, 1), AT_MOST, measured, EQUAL);
    QuestMgr::Trigger2NB(120, Number(values, 2), EQUAL, measured, EQUAL);
    QuestMgr::Trigger2NB(159, Number(values, 2), AT_LEAST, measured, EQUAL);
}

/// What was turned into gold.
void GoldTouches(const Values& values) {
    Count(207);
    if (Says(values, 0, "bomb")) Count(77);
    if (Says(values, 0, "vehicle")) Count(94);
}

/// A value for the second target, a measured value, a flag.
void EndGame(const Values& values) {
    Count(1);
    QuestMgr::Trigger2NB(39, Number(values, 0), AT_MOST, Number(values, 1), AT_LEAST);
    if (At<bool>(values, 2)) Count(202);
}

/// Who defused it.
void DefuseBomb(const Values& values) {
    Count(Says(values, 0, "quarterback") ? 16 : 19);
}

/// What was destroyed.
void FlameDestroys(const Values& values) {
    Count(32);
    Count(217);
    if (Says(values, 0, "vehicle")) Count(206);
}

/// The number of the VehicleType, any value, the zone.
void FlipVehicle(const Values& values) {
    const auto kind = static_cast<VehicleType>(Number(values, 0));
    Count(7);
    CountInZone(135, Number(values, 2));
    if (kind == VehicleType::BUS) {
        Count(14);
        CountInZone(126, Number(values, 2));
    }
    if (kind == VehicleType::TANK) Count(34);
    if (kind == VehicleType::AIR_PLANE) Count(191);
    if (kind == VehicleType::DUST_BIN) Count(192);
}

/// A measured value, a flag.
void Jump(const Values& values) {
    QuestMgr::Trigger(6, Number(values, 0), AT_LEAST);
    Count(190);
    if (!At<bool>(values, 1)) Count(15);
}

/// A number that counts when it is 0, a measured value, the zone.
void SkipPedestrian(const Values& values) {
    Count(198);
    if (Number(values, 0) == 0) Count(12);
    QuestMgr::Trigger(81, Number(values, 1), AT_LEAST);
    CountInZone(69, Number(values, 2));
}

/// A flag for each ConsumeType.
void UseConsumables(const Values& values) {
    using enum ConsumeType;
    const auto used = [&](ConsumeType item) { return At<std::vector<bool>>(values, 0).at(static_cast<size_t>(item)); };
    const std::array all{PackOfCivilians, DoubleZombies, Bonus10Seconds, CoinsBomb, CoinCar};
    if (used(CoinsBomb)) ::Count(27);
    if (used(DoubleZombies)) ::Count(54);
    if (used(PackOfCivilians)) ::Count(152);
    if (used(DoubleZombies) && used(PackOfCivilians)) ::Count(85);
    if (used(CoinsBomb) && used(CoinCar)) ::Count(96);
    QuestMgr::Trigger(128, static_cast<int>(std::ranges::count_if(all, used)), AT_LEAST);
}

/// The actions without values.
const std::map<std::string_view, int> COUNTED{
    {"skip_mission", 65},       {"cut_object", 71},   {"bus_coin", 158},
    {"land_on_moving_car", 62}, {"collect_bonus", 4}, {"upgrade_giantz_n_play", 96},
    {"collect_coin", 11},       {"gianz_jump", 149},  {"market_buy", 9},
    {"tank_coin", 119},         {"bomb_coin", 158},   {"land_on_car", 3},
    {"balloon_ground", 46},     {"ninja_x2jump", 26}, {"upgrade_goldz_n_play", 136},
    {"perfect_coin", 68},       {"ufo_clone", 37},    {"dragon_strike", 82},
    {"ninja_destroy", 188},     {"land_on_bus", 121}, {"vehicle_coin", 158},
};

struct Measure {
    int quest;
    QuestMgr::Operator op = AT_LEAST;
};

/// The actions with one measured value.
const std::map<std::string_view, Measure> MEASURED{
    {"game_dustbin", {193}},      {"tunnel_short_jump", {74}}, {"none_zombie_die", {78, EQUAL}},
    {"dragon_length", {115}},     {"horde_pedestrian", {5}},   {"game_bonus", {17}},
    {"through_tunnel", {199}},    {"flip_first_car", {57}},    {"own_pack_civilians", {171, EQUAL}},
    {"all_in_hole", {90, EQUAL}}, {"dragon_jump", {13}},       {"game_brain", {31}},
    {"game_jump", {84}},          {"tunnel_dustbin", {194}},   {"game_coin", {47}},
};

const std::map<std::string_view, void (*)(const Values&)> RULED{
    {"all_death", AllDeath},
    {"skip_bomb", SkipBomb},
    {"market_buy_comsume", BuyConsumable},
    {"jump_in_hole", JumpInHole},
    {"eat_civilian", EatCivilian},
    {"explore_bomb", ExplodeBomb},
    {"wavelorn_destroy", WaveDestroys},
    {"reach_tunnel", ReachTunnel},
    {"goldz_tough", GoldTouches},
    {"end_game", EndGame},
    {"debomb", DefuseBomb},
    {"laze_destroy", FlameDestroys},
    {"flip_vehicle", FlipVehicle},
    {"jump", Jump},
    {"skip_pedestrian", SkipPedestrian},
    {"use_consume", UseConsumables},
};

}  // namespace

void QuestMgr::SignalAction(std::string_view actionName, const std::vector<Value>& list) {
    if (const auto counted = COUNTED.find(actionName); counted != COUNTED.end()) {
        Count(counted->second);
    } else if (const auto measured = MEASURED.find(actionName); measured != MEASURED.end()) {
        Trigger(measured->second.quest, Number(list, 0), measured->second.op);
    } else if (const auto ruled = RULED.find(actionName); ruled != RULED.end()) {
        ruled->second(list);
    } else {
        LoggerUtils::LogWarningFormat("Wrong quest action {0}", actionName);
    }
}
