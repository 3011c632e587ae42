#pragma once

#include <initializer_list>
#include <vector>

#include "foundation/defines/GameEnums.h"
#include "foundation/statistics/CollectAction.h"
#include "foundation/statistics/idQuest.h"

class JsonRecord;

/// What the horde has done, by the form that did it. The day's record and the run's record both count this way, and
/// the totals of the latter are those of the run although their names say "InDay".
struct FormCounters {
    /// A cell for each BonusType.
    using PerForm = std::vector<int>;

    PerForm eatHumanTime = PerForm(BONUS_TYPE_COUNT);
    PerForm flipVehicleTime = PerForm(BONUS_TYPE_COUNT);  ///< Dust bins.
    PerForm flipCarTime = PerForm(BONUS_TYPE_COUNT);
    PerForm flipBusTime = PerForm(BONUS_TYPE_COUNT);
    PerForm flipTankTime = PerForm(BONUS_TYPE_COUNT);
    int collectBonusTime = 0;
    PerForm collectCoinTime = PerForm(BONUS_TYPE_COUNT);
    PerForm destroyBom = PerForm(BONUS_TYPE_COUNT);

    int TotalHumanGetInDay() const { return Sum(eatHumanTime); }
    int TotalDustBinGetInDay() const { return Sum(flipVehicleTime); }
    int TotalCarGetInDay() const { return Sum(flipCarTime); }
    int TotalBusGetInDay() const { return Sum(flipBusTime); }
    int TotalTankGetInDay() const { return Sum(flipTankTime); }
    int TotalCoinsGetInDay() const { return Sum(collectCoinTime); }
    int TotalBombGetInDay() const { return Sum(destroyBom); }
    int TotalFlipCarsInDay() const { return TotalDustBinGetInDay() + TotalCarGetInDay(); }
    int TotalFlipVehiclesInDay() const { return TotalFlipCarsInDay() + TotalBusGetInDay() + TotalTankGetInDay(); }

    /// Counts an action of the run. Any other action, and an actor that is no form, changes nothing.
    void TriggerActionByActor(CollectAction action, BonusType actor);

    /// Pads the lists that a stored record brought too short.
    void Repair();
    void Describe(JsonRecord& json);

protected:
    /// The deeds for which every playable form has a quest of its own.
    enum class Deed { Bombs, Vehicles, Humans, Coins };

    /// Quests with consecutive ids that count one deed for each playable form in turn.
    struct QuestSeries {
        idQuest first;
        Deed deed;
        BonusType skipped = BonusType::None;  ///< A form that the series leaves out.
    };

    /// The progress of the quest `id`, or -1 when it is in none of the series.
    int SeriesProgress(idQuest id, std::initializer_list<QuestSeries> allSeries) const;
    int CountOf(Deed deed, BonusType form) const;
    void ResetCounters() { *this = {}; }

private:
    static int Sum(const PerForm& counts);
};
