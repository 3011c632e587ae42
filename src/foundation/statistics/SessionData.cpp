/*
 * Follows one run through its counters, its clock and a short list of running zombies.
 * ResetSession has to open the run, since durations are measured from the start time it sets. Star
 * times survive that reset, so GetTimeDoneStar speaks of the current run only once the star has
 * been reached in it.
 */
#include "foundation/statistics/SessionData.h"

#include <array>

#include "foundation/util/UtilityHandler.h"

namespace {

// Star n is found at index n - 1, and IsStar takes its upper limit from the length of this array.
constexpr std::array STAR_TIMES{&SESSION_DATA::completeOneStar, &SESSION_DATA::completeTwoStar,
                                &SESSION_DATA::completeThreeStar};
constexpr size_t ZOMBIES_TO_REVIEW = 5;
constexpr size_t MOST_ZOMBIES_KEPT = 3;

bool IsStar(int star) {
    return star >= 1 && star <= std::ssize(STAR_TIMES);
}

}  // namespace

void SESSION_DATA::ResetSession() {
    // Assigns only the FormCounters part of the object, so the list and the clock are reset
    // separately.
    ResetCounters();
    zombieRunOverTime.clear();
    sessionBeginTime = engine::DateTime::Now();
}

void SESSION_DATA::TriggerCompleteMissionStar(int star) {
    if (IsStar(star)) this->*STAR_TIMES[star - 1] = engine::DateTime::Now();
}

std::string SESSION_DATA::GetTimeDoneStar(int star) const {
    return UtilityHandler::ToReadableString(IsStar(star) ? this->*STAR_TIMES[star - 1] - sessionBeginTime
                                                         : engine::TimeSpan{});
}

engine::TimeSpan SESSION_DATA::GetSessionEndTime() const {
    return engine::DateTime::Now() - sessionBeginTime;
}

void SESSION_DATA::AddRunningZombie(RunningZombie zombie) {
    zombieRunOverTime.push_back(std::move(zombie));
    // Nothing is checked until the fifth zombie arrives. If two of the five have stopped, three
    // stay listed; if only one has, four are left, which is over the limit, and the list is
    // emptied.
    if (zombieRunOverTime.size() < ZOMBIES_TO_REVIEW) return;
    std::erase_if(zombieRunOverTime, [](const RunningZombie& listed) {
        // The order of the tests matters: HasTriggerRun may be called only once the object is
        // known to live and be active.
        return !(listed.object && listed.object->IsActive() && listed.HasTriggerRun());
    });
    if (zombieRunOverTime.size() > MOST_ZOMBIES_KEPT) zombieRunOverTime.clear();
}

int SESSION_DATA::Progress(idQuest id) const {
    using enum idQuest;
    switch (id) {
        case Collect_bonuses_1_Game: return collectBonusTime;
        case Collect_Coin_1_Game: return TotalCoinsGetInDay();
        case Flip_vehicles_1_Game: return TotalFlipVehiclesInDay();
        case Flip_Cars_1_Game: return TotalFlipCarsInDay();
        case Flip_Bus_1_Game: return TotalBusGetInDay();
        case Flip_Tank_1_Game: return TotalTankGetInDay();
        case Des_Bomb_1_Game: return TotalBombGetInDay();
        // Ids without a total of their own are looked up as quests for a single form.
        default:
            return SeriesProgress(id, {{Des_Bomb_Tor_1_Game, Deed::Bombs},
                                       {Des_Vehile_Tor_1_Game, Deed::Vehicles},
                                       {Eat_Human_Tor_1_Game, Deed::Humans},
                                       {Col_Coin_Tor_1_Game, Deed::Coins}});
    }
}
