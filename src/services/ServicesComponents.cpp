/*
 * Adds the component types of the services to the engine's registry in a single call, which is why
 * their headers are included here.
 */
#include "services/ServicesComponents.h"

#include "engine/scene/Registry.h"
#include "services/FBManager.h"
#include "services/leaderboard/LeaderBoardItemViewHolder.h"
#include "services/leaderboard/LeaderboardView.h"
#include "services/leaderboard/UILeaderBoardScrollViewAdapter.h"

void AddServicesComponents(engine::Registry& registry) {
    registry.Add<FBManager, LeaderBoardItemViewHolder, LeaderboardView, UILeaderBoardScrollViewAdapter>();
}
