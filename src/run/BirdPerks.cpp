/*
 * Turns the levels of the equipped birds into bonuses for a run. The starting horde, the score and
 * the form time each add up one table, in which every entry is read at its own bird's level; the
 * recruiter's table yields a zone to compare with, and revivals are a random draw. Levels are read
 * anew at each call, so a change of birds counts from the next one.
 */
#include "run/BirdPerks.h"

#include <array>
#include <numeric>

#include "engine/core/Random.h"
#include "run/PlayerRecord.h"

namespace BirdPerks {
namespace {

/// What one bird gives when it is not equipped, and at each of its three levels.
struct Perk {
    int birdId;
    std::array<int, 4> byLevel;
};

constexpr Perk ZOMBIES[]{{RECRUITER, {0, 0, 1, 0}}, {14, {0, 3, 4, 5}}, {20, {0, 0, 5, 0}}};
constexpr Perk BRAINS[]{{1, {0, 1, 2, 3}}, {11, {0, 4, 5, 6}}, {20, {0, 6, 6, 6}}};
constexpr Perk SECONDS[]{{7, {0, 4, 5, 6}}, {13, {0, 8, 9, 10}}};
constexpr int NOWHERE = -1;
constexpr Perk RECRUITING_ZONE{RECRUITER, {NOWHERE, 2, 1, NOWHERE}};

constexpr int HOPEFUL_DOVE = 5;
constexpr int EMBER_CHICK = 9;

/// With a chance of about `percent`, that many zombies.
struct Revival {
    int percent;
    int zombies;
};
// By the bird's level.
constexpr std::array<Revival, 4> DOVE_REVIVALS{{{0, 1}, {50, 1}, {75, 1}, {100, 1}}};
constexpr std::array<Revival, 4> CHICK_REVIVALS{{{0, 2}, {50, 2}, {100, 2}, {100, 3}}};

// `at` throws for a level outside 0 to 3. With bird 14 at level 2 and the other two of ZOMBIES at
// level 0, StartingZombies() is 0 + 4 + 0 = 4.
int Given(const Perk& perk) {
    return perk.byLevel.at(BirdLevel(perk.birdId));
}

int Sum(const auto& perks) {
    return std::transform_reduce(std::begin(perks), std::end(perks), 0, std::plus{}, Given);
}

int Draw(const Revival& revival) {
    constexpr int HIGHEST_DRAW = 100;
    return engine::Random::Range(0, HIGHEST_DRAW + 1) <= revival.percent ? revival.zombies : 0;
}

}  // namespace

int StartingZombies() {
    return Sum(ZOMBIES);
}

int ExtraBrains() {
    return Sum(BRAINS);
}

int FormSeconds() {
    return Sum(SECONDS);
}

bool RecruitsOnLeaving(int zone) {
    return zone == Given(RECRUITING_ZONE);
}

int RevivedZombies() {
    const int byDove = Draw(DOVE_REVIVALS.at(BirdLevel(HOPEFUL_DOVE)));
    return byDove + Draw(CHICK_REVIVALS.at(BirdLevel(EMBER_CHICK)));
}

}  // namespace BirdPerks
