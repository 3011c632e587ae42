/*
 * Tallies actions in lists with one cell per form and reads them back as quest progress. Counting
 * picks the list by the action; reading goes through SeriesProgress, which turns a quest id into a
 * deed and a form, and CountOf, which looks up the cell. Cells are indexed by the form's number
 * without a bounds check, so lists that come from a stored record need Repair first.
 */
#include "foundation/statistics/FormCounters.h"

#include <numeric>

#include "foundation/json/JsonRecord.h"

void FormCounters::TriggerActionByActor(CollectAction action, BonusType actor) {
    if (!IsForm(actor)) return;
    const auto form = static_cast<size_t>(actor);
    switch (action) {
        using enum CollectAction;
        case INGAME_EAT_HUMAN: ++eatHumanTime[form]; break;
        case INGAME_FLIP_VEHICLE: ++flipVehicleTime[form]; break;
        case INGAME_FLIP_CAR: ++flipCarTime[form]; break;
        case INGAME_FLIP_BUS: ++flipBusTime[form]; break;
        case INGAME_FLIP_TANK: ++flipTankTime[form]; break;
        case INGAME_COLLECT_BONUS: ++collectBonusTime; break;
        case INGAME_COLLECT_COIN: ++collectCoinTime[form]; break;
        case INGAME_DESTROY_BOMB: ++destroyBom[form]; break;
        default: break;
    }
}

void FormCounters::Repair() {
    for (PerForm* counts :
         {&eatHumanTime, &flipVehicleTime, &flipCarTime, &flipBusTime, &flipTankTime, &collectCoinTime, &destroyBom}) {
        if (counts->size() < BONUS_TYPE_COUNT) counts->resize(BONUS_TYPE_COUNT);
    }
}

void FormCounters::Describe(JsonRecord& json) {
    json("eatHumanTime", eatHumanTime);
    json("flipVehicleTime", flipVehicleTime);
    json("flipCarTime", flipCarTime);
    json("flipBusTime", flipBusTime);
    json("flipTankTime", flipTankTime);
    json("collectBonusTime", collectBonusTime);
    json("collectCoinTime", collectCoinTime);
    json("destroyBom", destroyBom);
}

int FormCounters::SeriesProgress(idQuest id, std::initializer_list<QuestSeries> allSeries) const {
    using enum BonusType;
    for (const QuestSeries& series : allSeries) {
        // Ids are handed out in the order of the form list below, so a change to that order would
        // credit quests to other forms.
        int quest = static_cast<int>(series.first);
        for (const BonusType form : {Wavelorn, Ninja, GiantZ, Dragon, Quarterback, Balloons, GoldZ, RiderZ}) {
            // A skipped form uses up no id: were Ninja left out, first + 1 would be GiantZ's quest
            // instead of first + 2.
            if (form == series.skipped) continue;
            if (quest++ == static_cast<int>(id)) return CountOf(series.deed, form);
        }
    }
    return -1;
}

int FormCounters::CountOf(Deed deed, BonusType form) const {
    const auto cell = static_cast<size_t>(form);
    switch (deed) {
        case Deed::Bombs: return destroyBom[cell];
        case Deed::Vehicles: return flipVehicleTime[cell] + flipCarTime[cell] + flipBusTime[cell] + flipTankTime[cell];
        case Deed::Humans: return eatHumanTime[cell];
        case Deed::Coins: return collectCoinTime[cell];
    }
    return 0;
}

int FormCounters::Sum(const PerForm& counts) {
    // Adds exactly BONUS_TYPE_COUNT cells: a shorter list would be read past its end, and cells
    // beyond that count are ignored.
    return std::accumulate(counts.begin(), counts.begin() + BONUS_TYPE_COUNT, 0);
}
