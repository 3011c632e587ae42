/*
 * Finds the four badge objects of a leaderboard line by name and switches between them by rank.
 */
#include "services/leaderboard/RankBadges.h"

#include <array>

#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

using namespace engine;

RankBadges RankBadges::Of(const Object& line) {
    return {&line.At("top_1"), &line.At("top_2"), &line.At("top_3"), &line.At("top_others")};
}

Text& RankBadges::Show(int rank) const {
    const std::array podium{displayTop1, displayTop2, displayTop3};
    // Ranks 1 to 3 take podium[0] to podium[2]; rank 4, and also 0 or less, takes the shared
    // badge.
    Object* shown = rank >= 1 && rank <= std::ssize(podium) ? podium[rank - 1] : displayOther;
    HideAll();
    shown->SetActive(true);
    return *shown->GetInChildren<Text>(Include::Inactive);
}

void RankBadges::HideAll() const {
    for (Object* badge : {displayTop1, displayTop2, displayTop3, displayOther}) badge->SetActive(false);
}
