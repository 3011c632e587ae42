/*
 * Keeps the street built ahead of the horde by laying one piece at a time. Whenever the built edge
 * comes too near, GenerateZoneMap does one of three things: it widens the bridge while objects are
 * still loading, places the next chunk of the level, or starts a new level once the last is used
 * up. m_levelSubStep counts the columns placed from the current level and m_mapMaxView the width
 * laid in all, so whatever lengthens the street must add to the latter. ResetZones has to fill the
 * zone list before a zone can be looked up.
 */
#include "run/level/LevelStreamer.h"

#include "engine/scene/Fields.h"
#include "foundation/config/DataConfigMrg.h"
#include "foundation/core/LoggerUtils.h"
#include "foundation/pools/GameObjectPreloader.h"
#include "run/Gameplay.h"
#include "run/HumanObject.h"
#include "run/PlayerRecord.h"
#include "run/RunThemes.h"
#include "run/level/LevelLoader.h"
#include "run/level/ObjectPlacer.h"
#include "run/level/RunTutorial.h"
#include "run/step/GameStep.h"
#include "run/step/WorldScroll.h"
#include "world/ground/FirstGroundTiles.h"
#include "world/ground/GroundBufferObject.h"
#include "world/ground/GroundTransition.h"
#include "world/obstacles/BombObject.h"
#include "world/obstacles/HoleObject.h"
#include "world/scenery/TransitionObject.h"
#include "world/scenery/ZoneTrigger.h"

using namespace engine;

namespace {

/// In map units.
constexpr float LOOK_AHEAD = 10;
constexpr int CHUNK_COLUMNS = 10;
constexpr int STARTER_HUMANS = 4;
constexpr float STARTER_HUMANS_DISTANCE = 5;
/// Holes that begin further back are not covered.
constexpr float SAFE_FROM_X = -5;

template <class T>
std::vector<T*> InUse() {
    std::vector<T*> objects;
    GameObjectPreloader::QueryActivated(objects);
    return objects;
}

/// What kills on contact.
bool IsDeadly(ObjectType type) {
    return type == ObjectType::Bomb || type == ObjectType::CarRace || type == ObjectType::PlaneRace;
}

void MakeHarmless(PlacementObjectInfo& placement) {
    // Grounds this low are the platforms inside holes; after ground in lane 0, the loader puts
    // them at -4. They go because the hole itself is closed.
    const bool isPlatform = placement.ObjectType == ObjectType::Ground && placement.MapY <= -2;
    if (isPlatform || placement.ObjectType == ObjectType::Vehicle || IsDeadly(placement.ObjectType)) {
        placement.ObjectType = ObjectType::None;
    } else if (placement.ObjectType == ObjectType::Hole) {
        // Column and width stay, so the new ground covers exactly the span of the hole.
        placement.ObjectType = ObjectType::Ground;
        placement.MapY = 0;
    }
}

}  // namespace

void LevelStreamer::Describe(TypeInfo& type) {
    RunPart::Describe(type);
    type.Field("firstGroundTiles", &LevelStreamer::firstGroundTiles)
        .Field("m_groundTransition", &LevelStreamer::m_groundTransition)
        .Field("m_transtionTheme", &LevelStreamer::m_transtionTheme);
}

void LevelStreamer::ResetZones() {
    const std::vector<bool>& owned = Player().ownThemes();
    LoggerUtils::Log(owned.size());
    // A saved theme that the table has no zone for adds none.
    const size_t zones = std::min(owned.size(), DataConfigMrg::Instance()->zoneParams().size());
    m_activeMaps.clear();
    for (int zone = 0; zone < static_cast<int>(zones); ++zone) {
        // The list maps a zone index to a table row. Were there 3 themes and row 4 the only other
        // one owned, it would hold 0, 1, 2, 4, and zone 3 would mean row 4.
        if (zone < RunThemes::TOTAL_THEMES || owned[zone]) m_activeMaps.push_back(zone);
    }
    m_tunnelIdx = -1;
    m_zoneIdx = 0;
}

int LevelStreamer::ZoneOfStep(int zoneStep) const {
    // Zone 0 is played only at the start, and the others then repeat. With 4 zones, steps 0 to 5
    // give 0, 1, 2, 3, 1, 2. With fewer than two zones the early answer also avoids a remainder by
    // zero.
    return zoneStep < 1 || ZoneCount() < 2 ? 0 : (zoneStep - 1) % (ZoneCount() - 1) + 1;
}

const ZoneParam& LevelStreamer::ZoneRow(int zone) const {
    return DataConfigMrg::Instance()->zoneParams().at(m_activeMaps.at(zone));
}

void LevelStreamer::Clear() {
    RestartStrips();
    m_groundTransition->Owner().SetActive(false);
    m_bIsZoneLoading = false;
    m_mapMaxView = 0;
    m_tutorialStuckWeight = 0;
}

void LevelStreamer::RestartStrips() const {
    for (FirstGroundTiles* strip : firstGroundTiles) strip->ResetScroll();
}

void LevelStreamer::BeginRun() {
    isStartGame = true;
    firstOffsetX = 0;
    for (FirstGroundTiles* strip : firstGroundTiles) {
        // Each strip is stopped before its right edge is measured; the furthest edge is where the
        // built street begins.
        strip->StopScroll();
        const float rightEdge = strip->Owner().position.x + strip->Owner().size.x;
        firstOffsetX = std::max(firstOffsetX, rightEdge / GameDefines::GAME_UNIT);
    }
    m_groundTransition->Owner().SetActive(false);
    m_levelSubStep = 0;
    m_bIsZoneLoading = false;
    // BeginZoneStep counts up before it uses the index, so the first step is 0.
    m_tunnelIdx = -1;
    m_workingLevelConfig.Clear();
    HideTransitionTheme();
    // With no level left, nothing loading and the bridge hidden, this call goes straight on to the
    // first level. The width already laid is not reset here; Clear does that.
    GenerateZoneMap(firstOffsetX);
}

void LevelStreamer::HideTransitionTheme() const {
    Object& scenery = m_transtionTheme->Owner();
    // Detached so that the scenery no longer moves or hides with the bridge.
    scenery.SetParent(nullptr);
    ArmTransitionTriggers();
    scenery.SetActive(false);
}

void LevelStreamer::ArmTransitionTriggers() const {
    // Hidden triggers are included, because the scenery may be inactive when it is re-armed.
    for (ZoneTrigger* trigger : m_transtionTheme->Owner().GetAllInChildren<ZoneTrigger>(Include::Inactive)) {
        trigger->ResetTrigger();
    }
}

float LevelStreamer::BuiltUntil() const {
    // With a first edge of 12, 30 columns laid and a mapWeight of 25, the street ends at x 17.
    // Once mapWeight reaches 33 the end is at 9, which is less than LOOK_AHEAD, and KeepAhead
    // builds on.
    return firstOffsetX + m_mapMaxView - Run().mapWeight() - m_tutorialStuckWeight;
}

void LevelStreamer::KeepAhead() {
    if (BuiltUntil() - Run().stuckWeight() < LOOK_AHEAD) GenerateZoneMap(BuiltUntil());
}

void LevelStreamer::GenerateZoneMap(float initDist) {
    // The horde keeps running while the new level's objects load, so the bridge is stretched under
    // it instead of leaving a gap.
    if (m_bIsZoneLoading && !GameObjectPreloader::AllObjectsLoaded()) return WidenTransition();
    m_bIsZoneLoading = false;

    if (m_levelSubStep < std::ssize(m_workingLevelConfig.HeightMap)) return GenerateChunk(initDist);
    // After a short level the horde may still be on the bridge. A playable level is long enough for the street ahead to
    // reach beyond the screen all the while.
    if (IsBridgeInPlay()) return;
    // A new level is only fetched in this call; its first chunk is placed by a later one.
    m_levelSubStep = 0;
    if (Run().m_bTutorialMode) {
        m_workingLevelConfig = Parts().tutorial.NextMap();
    } else {
        BeginZoneStep(initDist);
    }
}

bool LevelStreamer::IsBridgeInPlay() const {
    if (!m_groundTransition->Owner().IsActiveSelf()) return false;
    // There is a single bridge object, and the next zone step moves it ahead. It must not be taken
    // while its right end is still within the horde's bounds.
    const float rightEnd = m_groundTransition->mapPos().x + m_groundTransition->mapSize().x;
    return rightEnd - Run().stuckWeight() >= GameDefines::ZOM_OUTBOUND_DIST;
}

void LevelStreamer::GenerateChunk(float initDist) {
    const int first = m_levelSubStep;
    // The last chunk takes what is left: 34 columns are laid as 10, 10, 10 and 4.
    const int columns = std::min(CHUNK_COLUMNS, static_cast<int>(m_workingLevelConfig.HeightMap.size()) - first);
    const bool isReviving = Parts().step.IsUfoActive() && !Run().GetHeadZombie();
    for (PlacementObjectInfo& placement : m_workingLevelConfig.PlacementObjects) {
        // The range includes the first column of the next chunk, and hasPlacedOnMap keeps that one
        // from being placed twice. A wide ground is placed whole along with its first column.
        if (placement.hasPlacedOnMap || placement.MapX < first || placement.MapX > first + columns) continue;
        // While the horde is being revived and has no head, whatever kills on contact is left out.
        if (isReviving && IsDeadly(placement.ObjectType)) continue;
        // Columns count from the start of the chunk: column 23 of a chunk that starts at 20 and is
        // laid at x 15 lands at x 18.
        const Vec2 mapPos{initDist + static_cast<float>(placement.MapX - first),
                          static_cast<float>(placement.MapY) * GameDefines::HEIGHT_PAD};
        Parts().placer.Place(placement, mapPos);
        placement.hasPlacedOnMap = true;
    }
    m_levelSubStep += columns;
    m_mapMaxView += static_cast<float>(columns);
}

void LevelStreamer::BeginZoneStep(float initDist) {
    m_bIsZoneLoading = true;
    ++m_tunnelIdx;
    // The first bridge is a single unit, as the opening strips already provide the ground there.
    const float width = m_tunnelIdx == 0 ? 1 : GameDefines::TUNNEL_WIDTH;
    m_mapMaxView += width;
    m_groundTransition->Owner().SetActive(true);
    m_groundTransition->SetMapPos({initDist, 0});
    m_groundTransition->SetSize(width, 1);
    // The first step changes no zone, so it keeps zone 0 and shows no transition scenery.
    if (m_tunnelIdx > 0) {
        m_zoneIdx = ZoneOfStep(m_tunnelIdx);
        Object& scenery = m_transtionTheme->Owner();
        scenery.SetParent(&m_groundTransition->Owner());
        scenery.position = Vec2{0};
        scenery.scale = Vec2{1};
        scenery.SetActive(true);
        // The scenery may come straight from the last zone change, when that level was too short for the bridge to
        // leave the screen and take the scenery with it.
        ArmTransitionTriggers();
    }
    PlaceStarterHumans(width + STARTER_HUMANS_DISTANCE);
    m_groundTransition->Setup();

    // Comes after the step and zone indices are set, because the loader reads both. The preload
    // that follows is what m_bIsZoneLoading waits for.
    m_workingLevelConfig = Parts().loader.LoadLevelMap();
    GameObjectPreloader::PreloadLevel(m_workingLevelConfig, Run().CountZombie());
}

void LevelStreamer::WidenTransition() {
    LoggerUtils::Log("expanding groundTransition");
    // Two seconds of running in whole units: a speed of 5.3 adds 10.
    const float extra = std::floor(2 * Run().GetCurrenMoveXSpeed());
    const float width = m_groundTransition->mapSize().x + extra;
    m_groundTransition->SetSize(width, 1);
    // Only the extra part is added, as the earlier width has been counted already.
    m_mapMaxView += extra;
    PlaceStarterHumans(width);
    m_groundTransition->Setup();
}

void LevelStreamer::PlaceStarterHumans(float afterX) {
    // The flag allows one pack a run, and it is used up only when the item is marked.
    if (!isStartGame || !Run().IsStarterItemMarked(ConsumeType::PackOfCivilians)) return;
    isStartGame = false;
    for (int i = 1; i <= STARTER_HUMANS; ++i) {
        if (auto* human = Run().SpawnGameObject<HumanObject>()) human->Setup(-1, {afterX + i, 0}, false);
    }
}

// Clears the way in two parts: objects already on the map are blown up, hidden or covered, and
// placements still waiting in the level are altered before GenerateChunk reaches them. At speed 6
// with 20 columns placed, the limit is 12 + 22 = 34.
void LevelStreamer::MakeSafeNextArea() {
    // Two seconds of running beyond what is built. It serves both as a column and as a map x.
    const float limit = 2 * Run().GetCurrenMoveXSpeed() + static_cast<float>(m_levelSubStep + 2);
    for (BombObject* bomb : InUse<BombObject>()) bomb->Explosion();
    for (GroundBufferObject* platform : InUse<GroundBufferObject>()) platform->Owner().SetActive(false);
    for (const HoleObject* hole : InUse<HoleObject>()) {
        const float x = hole->mapPos().x;
        if (x >= SAFE_FROM_X && x < limit) Parts().placer.PlaceGround({x, -GroundBufferObject::RISE}, hole->mapSize());
    }
    for (PlacementObjectInfo& placement : m_workingLevelConfig.PlacementObjects) {
        // Placements already on the map are altered too, without effect, because GenerateChunk
        // passes over them.
        if (static_cast<float>(placement.MapX) < limit) MakeHarmless(placement);
    }
}

Routine LevelStreamer::WaitPreloadFinish(Action cb) {
    while (!GameObjectPreloader::AllObjectsLoaded()) co_await Seconds{0.01F};
    // If everything is loaded at the outset, the callback runs without any wait.
    if (cb) cb();
}

// Adds to the working level a preload ground picked by length, without placing it on the map. A
// length of 7 takes the piece 8 wide, and anything above 10 takes the one 12 wide, however long it
// is.
void LevelStreamer::GetGroundObject(int length, int posX, int posY) {
    const auto add = [&](int model, float width) {
        m_workingLevelConfig.PlacementObjects.push_back({ObjectType::PreloadGround, width, 4, posX, posY, model});
    };
    // The ready-made grounds by their number and their width.
    if (length < 6) return add(2, 5);
    if (length <= 8) return add(3, 8);
    if (length <= 10) return add(4, 10);
    add(5, 12);
}
