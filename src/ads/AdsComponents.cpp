/*
 * Registers the native ad panel and the ad card as components.
 */
#include "ads/AdsComponents.h"

#include "ads/AdsAdmobNative.h"
#include "engine/scene/Registry.h"
#include "platform/ads/AdCard.h"

void AddAdsComponents(engine::Registry& registry) {
    registry.Add<AdsAdmobNative, platform::AdCard>();
}
