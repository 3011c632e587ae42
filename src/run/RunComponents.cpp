/*
 * Makes the run's types known to the scene registry and limits the object pools to templates with
 * a `BaseObject`.
 */
#include "run/RunComponents.h"

#include "bonus/UFOObject.h"
#include "engine/scene/Registry.h"
#include "foundation/pools/GameObjectPreloader.h"
#include "run/BaseObject.h"
#include "run/DataInGame.h"
#include "run/Gameplay.h"
#include "run/HumanObject.h"
#include "run/RunLoadout.h"
#include "run/RunScore.h"
#include "run/RunThemes.h"
#include "run/forms/FormSwitcher.h"
#include "run/forms/TransformShow.h"
#include "run/level/CollectableGroups.h"
#include "run/level/LevelLoader.h"
#include "run/level/LevelStreamer.h"
#include "run/level/ObjectPlacer.h"
#include "run/level/RunTutorial.h"
#include "run/step/GameStep.h"
#include "run/step/GroundQueries.h"
#include "run/step/RunSpeed.h"
#include "run/step/WorldScroll.h"

void AddRunComponents(engine::Registry& registry) {
    // The pools hold the objects that a run places and steps, and nothing else that lies beside their templates.
    GameObjectPreloader::PoolOnly<BaseObject>();
    // These are the controller, the run's shared data and two kinds of object; the parts follow
    // below.
    registry.Add<Gameplay, DataInGame, HumanObject, UFOObject>();
    // The same parts are required by `RunParts::Gather`, so a new part needs an entry in both
    // places, or the gathering will not find it on the owner.
    registry.Add<GameStep, WorldScroll, RunSpeed, GroundQueries, LevelStreamer, LevelLoader, ObjectPlacer,
                 CollectableGroups, RunTutorial, FormSwitcher, TransformShow, RunScore, RunLoadout, RunThemes>();
}
