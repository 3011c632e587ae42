#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "foundation/config/LevelConfig.h"
#include "run/RunParts.h"

class FirstGroundTiles;
class GroundTransition;
class TransitionObject;
struct ZoneParam;

/// Builds the street just ahead of the horde, a few columns at a time: first the start strips, then for each zone step
/// a flat transition ground and that step's level.
class LevelStreamer : public RunPart {
public:
    /// The level being streamed, and its first column that is not built yet.
    LevelConfig m_workingLevelConfig;
    int m_levelSubStep = 0;
    /// The zone step being streamed; -1 before the first.
    int m_tunnelIdx = -1;
    /// Its zone, as a position in `m_activeMaps`.
    int m_zoneIdx = 0;
    /// The zones of a run, as rows of the zone table.
    std::vector<int> m_activeMaps;
    std::vector<FirstGroundTiles*> firstGroundTiles;
    GroundTransition* m_groundTransition = nullptr;

    static void Describe(engine::TypeInfo& type);

    /// Goes back to the first zone, and finds out which zones the player has.
    void ResetZones();
    /// For the menu: nothing is built, and the start strips scroll in place.
    void Clear();
    void RestartStrips() const;
    /// Lets the start strips go, and begins to build where they end.
    void BeginRun();
    /// Builds on when less than ten map units are left ahead.
    void KeepAhead();
    /// The map x at which what has been built ends.
    float BuiltUntil() const;
    /// The world was moved left by that much without the horde having run it.
    void NoteShift(float distance) { m_tutorialStuckWeight += distance; }

    /// Sets off the bombs, covers the holes and drops the obstacles of the next few seconds.
    void MakeSafeNextArea();
    /// Takes the zone-change scenery off the bridge, and arms its triggers for the next zone change.
    void HideTransitionTheme() const;

    int ZoneCount() const { return static_cast<int>(m_activeMaps.size()); }
    /// The first zone comes only once; the others go round.
    int ZoneOfStep(int zoneStep) const;
    const ZoneParam& ZoneRow(int zone) const;

    /// Calls `cb` once the pools are full.
    static engine::Routine WaitPreloadFinish(engine::Action cb);
    /// A level's pools are filled as it is loaded, so this has nothing to do.
    void PreloadZone() const {}
    /// Adds a placement for the ready-made ground that covers `length` columns. Such placements are never built.
    void GetGroundObject(int length, int posX, int posY);

private:
    /// `initDist` is the map x of the first column to build.
    void GenerateZoneMap(float initDist);
    void GenerateChunk(float initDist);
    /// Lays the bridge and, from the second zone step on, hangs the zone-change scenery on it with its triggers armed.
    void BeginZoneStep(float initDist);
    /// Whether the bridge still reaches where runners are in play. It is moved on to the next zone change only once it
    /// lies wholly behind them, and so out of sight.
    bool IsBridgeInPlay() const;
    void ArmTransitionTriggers() const;
    /// Lays more flat ground while the pools are still filling.
    void WidenTransition();
    void PlaceStarterHumans(float afterX);

    TransitionObject* m_transtionTheme = nullptr;
    /// Where the start strips ended when the run began, and how much has been built since; in map units.
    float firstOffsetX = 0;
    float m_mapMaxView = 0;
    /// The sum of the shifts, which only the tutorial's revives make.
    float m_tutorialStuckWeight = 0;
    bool m_bIsZoneLoading = false;
    bool isStartGame = true;
};
