/*
 * Gathers the component types of the ground, obstacles, coins, scenery, map and editor, and adds
 * them to the caller's registry in one call. Nothing is created or kept here. A new component
 * needs its name in one of these lists before a template can use it.
 */
#include "world/WorldComponents.h"

#include "engine/scene/Registry.h"
#include "world/BirdObject.h"
#include "world/coins/Absorb_Diamond_Trigger.h"
#include "world/coins/CoinTextEffect.h"
#include "world/coins/DiamondObject.h"
#include "world/editor/EditFieldEntry.h"
#include "world/editor/EditorSampleObject.h"
#include "world/editor/MapEditor.h"
#include "world/ground/FirstGroundTiles.h"
#include "world/ground/Ground5Split.h"
#include "world/ground/GroundBufferObject.h"
#include "world/ground/GroundSwitchObject.h"
#include "world/ground/GroundTransition.h"
#include "world/ground/SegmentObject.h"
#include "world/map/MapMesh.h"
#include "world/map/MapPopup.h"
#include "world/obstacles/BombObject.h"
#include "world/obstacles/HoleObject.h"
#include "world/obstacles/JumpOverArea.h"
#include "world/obstacles/MovingCar.h"
#include "world/obstacles/VehicleObject.h"
#include "world/scenery/DecoObject.h"
#include "world/scenery/MilestoneObject.h"
#include "world/scenery/ScrollingBGTile.h"
#include "world/scenery/SteerPoint.h"
#include "world/scenery/ThemeValue.h"
#include "world/scenery/TileTheme.h"
#include "world/scenery/TransitionObject.h"
#include "world/scenery/ZoneTrigger.h"

// Run this before loading a template that names one of these types. Some of them, such as
// GroundObject and TriggerChangeSpeed, have no header of their own among the includes and arrive
// through another one, so check the lists before dropping an include.
void AddWorldComponents(engine::Registry& registry) {
    registry.Add<FirstGroundTiles, Ground5Split, GroundBufferObject, GroundObject, GroundSwitchObject, GroundTransition,
                 SegmentObject>();
    registry.Add<BombObject, HoleObject, JumpOverArea, MovingCar, VehicleObject>();
    registry.Add<Absorb_Diamond_Trigger, BirdObject, CoinTextEffect, DiamondObject>();
    registry.Add<DecoObject, MilestoneObject, ScrollingBGTile, SteerPoint, ThemeValue, TileTheme, TransitionObject,
                 TriggerChangeSpeed, TriggerChangeTheme>();
    registry.Add<EditFieldEntry, EditorSampleObject, MapEditor, MapEditorEntry, MapMesh, MapPopup>();
}
