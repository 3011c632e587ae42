/*
 * Registers the component types of the horde, its forms and their helpers, so that templates can
 * name them. Mostly there is one call per form, holding its controller, its member object and the
 * triggers or relays that go with it. A new component that a template names has to join one of
 * these lists.
 */
#include "bonus/BonusComponents.h"

#include "bonus/balloon/BalloonController.h"
#include "bonus/bindings/DataBindings.h"
#include "bonus/forms/CarriedEffect.h"
#include "bonus/ghost/DragonController.h"
#include "bonus/ghost/GhostTriggers.h"
#include "bonus/giant/EventDragon.h"
#include "bonus/giant/GiantZController.h"
#include "bonus/giant/GiantZLaze.h"
#include "bonus/giant/GiantZObject.h"
#include "bonus/giant/GiantZ_Lv1_Flame.h"
#include "bonus/gold/GoldTriggers.h"
#include "bonus/gold/GoldZController.h"
#include "bonus/ninja/EventNinja.h"
#include "bonus/ninja/NinjaController.h"
#include "bonus/ninja/Ninja_Lv1_Trigger.h"
#include "bonus/ninja/Shuriken_Trigger.h"
#include "bonus/pickup/BonusObject.h"
#include "bonus/pickup/UIBonusEffectPanelController.h"
#include "bonus/quarterback/EventKingKong.h"
#include "bonus/quarterback/QuarterbackController.h"
#include "bonus/relays/EventHuman.h"
#include "bonus/relays/EventMonster.h"
#include "bonus/relays/EventVehicle.h"
#include "bonus/rider/EventRider.h"
#include "bonus/rider/RiderZController.h"
#include "bonus/wave/WavelornController.h"
#include "bonus/wave/WavelornObject.h"
#include "engine/scene/Registry.h"
#include "run/horde/CrowdRow.h"
#include "run/horde/TriggerMonster.h"

void AddBonusComponents(engine::Registry& registry) {
    // The bindings stand together here, apart from the forms that use them.
    registry.Add<DataBindingDragon, DataBindingGhost, DataBindingHuman, DataBindingKingKong, DataBindingMidas,
                 DataBindingMonster, DataBindingNinja, DataBindingRider, DataBindingVehicle>();
    // EventHuman and EventVehicle belong to no form; EventMonster, from the same folder, is
    // registered with the horde below.
    registry.Add<EventHuman, EventVehicle, CarriedEffect, BonusObject, UIBonusEffectPanelController>();

    registry.Add<ZombieController, ZombieObject, CrowdRow, EventMonster, TriggerMonster>();
    registry.Add<WavelornController, WavelornObject>();
    registry.Add<NinjaController, NinjaObject, EventNinja, Ninja_Lv1_Trigger, Shuriken_Trigger>();
    registry.Add<GiantZController, GiantZObject, EventDragon, GiantZ_Lv1_Flame, GiantZLaze>();
    // DragonController and DragonObject go with the Ghost triggers from bonus/ghost, whereas
    // EventDragon comes from bonus/giant and is registered with GiantZController.
    registry.Add<DragonController, DragonObject, Ghost_Radar_Trigger, Ghost_Normal_Trigger, Ghost_Trigger,
                 Ghost_LV24_Blow>();
    registry.Add<QuarterbackController, QuarterbackObject, EventKingKong>();
    // Balloons have no trigger or relay of their own in this list.
    registry.Add<BalloonController, BalloonObject>();
    registry.Add<GoldZController, GoldZObject, EventMidas, TriggerMidas, Goldz_Lv0_Trigger>();
    registry.Add<RiderZController, RiderZObject, EventRider>();
}
