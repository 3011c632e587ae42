/*
 * Lets the controller and its parts reach one another through one shared `RunParts`, which the
 * caller of `Gather` owns.
 */
#include "run/RunParts.h"

#include "run/Gameplay.h"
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

// The parts are required on `owner` itself, in the order of the members of `RunParts`.
std::unique_ptr<RunParts> RunParts::Gather(engine::Object& owner) {
    auto parts = std::make_unique<RunParts>(
        RunParts{owner.Require<Gameplay>(), owner.Require<GameStep>(), owner.Require<WorldScroll>(),
                 owner.Require<RunSpeed>(), owner.Require<GroundQueries>(), owner.Require<LevelStreamer>(),
                 owner.Require<LevelLoader>(), owner.Require<ObjectPlacer>(), owner.Require<CollectableGroups>(),
                 owner.Require<RunTutorial>(), owner.Require<FormSwitcher>(), owner.Require<TransformShow>(),
                 owner.Require<RunScore>(), owner.Require<RunLoadout>(), owner.Require<RunThemes>()});
    // Each part keeps a plain pointer, so the result must outlive their use of it. Moving the
    // `unique_ptr` to the caller does not move the `RunParts`, so these pointers stay valid.
    for (RunPart* part : owner.GetAllInChildren<RunPart>()) part->m_parts = parts.get();
    return parts;
}
