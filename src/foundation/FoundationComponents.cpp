/*
 * Hands the five component types included above to the registry in one call; a further one needs
 * its include and a place in the list.
 */
#include "foundation/FoundationComponents.h"

#include "foundation/config/BuffInfo.h"
#include "foundation/pools/GameObjectPool.h"
#include "foundation/skeleton/SpineAvatarPool.h"
#include "foundation/skeleton/SpineManualUpdater.h"
#include "foundation/statistics/LocalStatisticsTracker.h"

void AddFoundationComponents(engine::Registry& registry) {
    registry.Add<BuffInfo, GameObjectPool, LocalStatisticsTracker, SpineAvatarPool, SpineManualUpdater>();
}
