/*
 * Enters the component types of every game area in the one shared registry, each area through its
 * own function. The game and the level editor both call it after creating the engine::App and
 * before loading a scene, whose templates need the types.
 */
#include "app/Game.h"

#include "ads/AdsComponents.h"
#include "bonus/BonusComponents.h"
#include "engine/core/Shared.h"
#include "engine/scene/Registry.h"
#include "foundation/FoundationComponents.h"
#include "missions/MissionsComponents.h"
#include "run/RunComponents.h"
#include "services/ServicesComponents.h"
#include "shell/ShellComponents.h"
#include "shell/WidgetComponents.h"
#include "shop/ShopComponents.h"
#include "world/WorldComponents.h"

void AddGameComponents() {
    auto& registry = engine::Shared<engine::Registry>();
    AddFoundationComponents(registry);
    AddRunComponents(registry);
    AddWorldComponents(registry);
    AddBonusComponents(registry);
    AddShellComponents(registry);
    AddWidgetComponents(registry);
    AddShopComponents(registry);
    AddMissionsComponents(registry);
    AddAdsComponents(registry);
    AddServicesComponents(registry);
}
