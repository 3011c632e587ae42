/*
 * Runs the tutorial as a chain of steps held in `m_tutorialStep`. `NextMap` builds a short map for
 * the present step, and the `On...` reports try to pass it; until one succeeds, the next map is
 * the same lesson again. Two steps are advanced by `NextMap` itself: the empty run-up and the
 * rampage, each of which is laid once. When the handed-out form ends, the tutorial is closed and
 * saved, and after a pause the ordinary missions start.
 */
#include "run/level/RunTutorial.h"

#include "engine/animation/Animator.h"
#include "engine/routines/Tween.h"
#include "missions/targets/MissionTargetManager.h"
#include "run/DataInGame.h"
#include "run/Gameplay.h"
#include "run/PlayerRecord.h"
#include "run/horde/BasePlayerObject.h"
#include "run/level/LevelLoader.h"
#include "run/step/RunSpeed.h"
#include "shell/views/IngameView.h"

using namespace engine;

namespace {

constexpr int LESSON_COLUMNS = 12;
constexpr int RAMPAGE_COLUMNS = 30;
constexpr int LESSON_CAR = 3;
/// It takes this many to flip that car.
constexpr int FULL_HORDE = 4;
/// After so many revives the car lesson is let go.
constexpr int TRIES_AT_CAR = 2;
/// For the hints that no deed ends.
constexpr float HINT_SECONDS = 5;
/// An object left of this map x lies behind the horde.
constexpr float PASSED_X = -1;
/// A head this many map units past the front of the car has jumped it.
constexpr float CAR_CLEARED = 0.5F;

// Each hint is switched in both layouts alike, so that the two agree on the present lesson.
std::array<Object*, 2> HintLayouts() {
    return {DataInGame::Instance()->tutorialLanscape, DataInGame::Instance()->tutorialPortrait};
}

// The step's number is part of the child's name, from tut_0 for `CATCH` to tut_7 for
// `WAIT_FOR_FORM_END`. `RUN_UP` is -1 and has no hint, so it must not be passed here.
Object& Hint(const Object& layout, int tutStep) {
    return layout.At(fmt::format("tut_{}", tutStep));
}

// The car id goes into the count field, where `ObjectPlacer::Place` looks for it. It also indexes
// the size table, so it has to be a valid row.
PlacementObjectInfo ParkedVehicle(int carId, int column) {
    const Vec2 size = GameDefines::VEHICLE_ZONES[carId];
    return {ObjectType::Vehicle, size.x, size.y, column, 0, carId};
}

}  // namespace

void RunTutorial::Reset() {
    Run().m_bTutorialMode = m_hasJoinTutorialMode = !Player().HasDoneTutorial();
    m_tutorialStep = RUN_UP;
    m_tutorialStep1RebornCount = 0;
    m_tutorialDieHole = nullptr;
    // Stops the delayed calls of an earlier run, which would otherwise hide a hint or start the
    // missions in the middle of the new one.
    Tween::StopAll(this);
}

// Map and objects are made for the present step, so the step may change only after both. The
// ground info is worked out from the height map, which therefore has to be set first.
LevelConfig RunTutorial::NextMap() {
    LevelConfig level;
    level.SetHeightMap(GenerateTutorialMap());
    level.PlacementObjects = GenerateTutorialObjects();
    LevelLoader::LoadGroundInfoFromHeightMap(level, static_cast<int>(Parts().speed.GetNextMoveXSpeed()));

    // These two lessons have no placement that `OnPlaced` answers to, so their hints are shown as
    // the map is made.
    if (m_tutorialStep == JUMP_HOLE || m_tutorialStep == RAMPAGE) ShowTut(m_tutorialStep);
    if (m_tutorialStep == RAMPAGE) {
        Tween::Delay(this, HINT_SECONDS, [] { HideTut(RAMPAGE); });
        // Moving on at once keeps the rampage from being laid twice. The maps that follow are flat
        // and empty until the form ends.
        m_tutorialStep = WAIT_FOR_FORM_END;
    }
    if (m_tutorialStep == RUN_UP) m_tutorialStep = CATCH;
    return level;
}

std::vector<int> RunTutorial::GenerateTutorialMap() const {
    std::vector<int> heights(m_tutorialStep == RAMPAGE ? RAMPAGE_COLUMNS : LESSON_COLUMNS, 0);
    // The hole takes the first two columns, which leaves ten of flat ground to land on.
    if (m_tutorialStep == JUMP_HOLE) heights[0] = heights[1] = LevelConfig::HOLE;
    return heights;
}

std::vector<PlacementObjectInfo> RunTutorial::GenerateTutorialObjects() const {
    using enum ObjectType;
    // Each is the kind, the width, the height, the column, the lane and the count.
    switch (m_tutorialStep) {
        case CATCH: return {{Human, 1, 1, 0, 0, 1}};
        // Two humans join the two zombies that a revive gives in the lessons before, which makes
        // the four that this lesson asks for.
        case GROW: return {{Human, 2, 1, 0, 0, 2}};
        case JUMP_CAR:
        case FLIP_CAR: return {ParkedVehicle(LESSON_CAR, 0)};
        case TAKE_BONUS: return {{Bonus, 1, 1, 0, 1, static_cast<int>(BonusType::GiantZ)}};
        case RAMPAGE:
            return {ParkedVehicle(LevelLoader::VehicleTypeToId(VehicleType::AIR_PLANE), 2),
                    {Vehicle, 10, 1, 7, 0, LevelLoader::VehicleTypeToId(VehicleType::TANK)},
                    {Bomb, 2, 1, 10, 0, 4},
                    {CarRace, 10, 1, 17, 0, 1},
                    {CarRace, 10, 1, 22, 0, 1}};
        default: return {};
    }
}

// Gives back the horde that the lesson needs: one zombie up to `CATCH`, two for the car and the
// hole, and four from `GROW` on, where the car must be flipped.
int RunTutorial::RebornCount() const {
    if (m_tutorialStep <= CATCH) return 1;
    return m_tutorialStep <= JUMP_HOLE ? 2 : FULL_HORDE;
}

// Since any other step is ignored, the reports can call this without checking where the tutorial
// stands. Each success moves on by exactly one, so the order of the enum is the order of the
// lessons.
bool RunTutorial::Pass(Step step) {
    if (m_tutorialStep != step) return false;
    HideTut(step);
    m_tutorialStep = static_cast<Step>(step + 1);
    return true;
}

// A repeated map places its object again, and so brings the hint back.
void RunTutorial::OnPlaced(ObjectType type) const {
    const Step step = m_tutorialStep;
    const bool isLesson = (type == ObjectType::Human && (step == CATCH || step == GROW)) ||
                          (type == ObjectType::Vehicle && (step == JUMP_CAR || step == FLIP_CAR)) ||
                          (type == ObjectType::Bonus && step == TAKE_BONUS);
    if (isLesson) ShowTut(step);
}

void RunTutorial::OnScrolled(const BaseObject& object) {
    // Holes are pooled: once this one is inactive it may be used again elsewhere, so it must no
    // longer block the lesson.
    if (m_tutorialDieHole && !m_tutorialDieHole->IsActiveSelf()) m_tutorialDieHole = nullptr;
    const std::string& tag = object.Owner().tag;
    const float x = object.mapPos().x;
    // Only a car not yet left behind counts. With the car at 2, the head has to be beyond 2.5.
    if (tag == "Car" && x > PASSED_X) {
        const BasePlayerObject* head = Run().GetHeadZombie();
        if (head && head->mapPos().x > x + CAR_CLEARED) Pass(JUMP_CAR);
    } else if (tag == "Hole" && x < PASSED_X && !m_tutorialDieHole) {
        Pass(JUMP_HOLE);
    }
}

// Any gain ends `CATCH`, while `GROW` also needs a horde of four.
void RunTutorial::OnZombieGained() {
    if (Run().CountZombie() >= FULL_HORDE) Pass(GROW);
    Pass(CATCH);
}

void RunTutorial::OnFallInto(Object& hole) {
    if (m_tutorialStep == JUMP_HOLE) m_tutorialDieHole = &hole;
}

void RunTutorial::OnCarFlipped() {
    Pass(FLIP_CAR);
}

void RunTutorial::OnReborn() {
    // The counter moves only during the car lesson. The first revive makes it 1 and the map comes
    // again; the second makes it 2 and the lesson is passed without a jump.
    if (m_tutorialStep == JUMP_CAR && ++m_tutorialStep1RebornCount >= TRIES_AT_CAR) Pass(JUMP_CAR);
    m_tutorialDieHole = nullptr;
}

bool RunTutorial::OnFormStarted() {
    return Pass(TAKE_BONUS);
}

// The step stays at `WAIT_FOR_FORM_END` afterwards, so a form that ends later must not be reported
// here, or the whole ending would run again.
void RunTutorial::OnFormEnded() {
    if (m_tutorialStep != WAIT_FOR_FORM_END) return;
    ShowTut(WAIT_FOR_FORM_END);
    Run().ingameView->ActivePauseButton(true);
    Run().EndTutorial();
    LocalPlayerProfile::Instance()->SaveCommonData(/*bForce=*/true);
    Tween::Delay(this, HINT_SECONDS, [this] { StartMissions(); });
}

void RunTutorial::StartMissions() const {
    Run().ingameView->ShowPanelTarget(1);
    Run().CheckStatusMissionProgress();
    MissionTargetManager& missions = *MissionTargetManager::Instance();
    missions.TriggerMission(MissionTrigger::RUN_S);
    missions.TriggerMission(MissionTrigger::RUN_METER);
    // Clearing both flags lets `GameStep::TriggerLargeHordeMissions` fire each of its triggers
    // once more.
    missions.isRunLessMeter = false;
    missions.isRunLessTime = false;
    missions.mCurrentMissionTarget = 1;
    HideTut(WAIT_FOR_FORM_END);
}

void RunTutorial::ShowTut(int tutStep) {
    for (const Object* layout : HintLayouts()) {
        Hint(*layout, tutStep).SetActive(true);
        // The previous hint is switched off outright, as `HideTut` merely plays its fade. Step 0
        // has none before it.
        if (tutStep > 0) Hint(*layout, tutStep - 1).SetActive(false);
    }
}

void RunTutorial::HideTut(int tutStep) {
    for (const Object* layout : HintLayouts()) {
        const Object& hint = Hint(*layout, tutStep);
        // A lesson can be passed before its hint was shown; there is nothing to fade then.
        if (hint.IsActive()) hint.Require<Animator>().Play("animHideTut");
    }
}

void RunTutorial::HideAllTut() {
    for (const Object* layout : HintLayouts()) {
        for (Object* hint : layout->Children()) hint->SetActive(false);
    }
}
