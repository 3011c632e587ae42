/*
 * Drives the run one step at a time. `OnGameStep` gathers frame time until a quantum is full,
 * moves the objects and the horde, and hands the distance the head has gained to the world scroll.
 * Clocks, level building, missions and form time follow, and an empty horde ends the run. Touches
 * are read apart from this and reach the horde's controller as jump signals.
 */
#include "run/step/GameStep.h"

#include "bonus/UFOObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "missions/targets/MissionTargetManager.h"
#include "run/Gameplay.h"
#include "run/RunScore.h"
#include "run/forms/FormSwitcher.h"
#include "run/horde/BaseController.h"
#include "run/horde/BasePlayerObject.h"
#include "run/level/LevelStreamer.h"
#include "run/step/WorldScroll.h"
#include "shell/BackBtnManager.h"
#include "shell/debug/DebugLayer.h"
#include "shell/views/IngameView.h"
#include "world/ground/GroundTransition.h"

using namespace engine;

namespace {

constexpr float TICKS_PER_UNIT = 100;
/// A head that advances more slowly, in map units a second, is blocked.
constexpr float BLOCKED_SPEED = 0.001F;

}  // namespace

void GameStep::Describe(TypeInfo& type) {
    RunPart::Describe(type);
    type.Field("m_ufoObject", &GameStep::m_ufoObject).Field("m_timeText", &GameStep::m_timeText);
}

void GameStep::OnEnable() {
    m_debugLayer = World::Find<DebugLayer>();
}

void GameStep::ResetClocks() {
    m_realPlayTime = 0;
    m_relativePlayTime = 0;
    // The last tick count has to go back along with the distance, or the next difference given to
    // `ProcessJump` would be negative.
    m_relativePlayTimeStep = m_lastPlayTimeStep = 0;
}

bool GameStep::IsUfoActive() const {
    return m_ufoObject->Owner().IsActiveSelf();
}

void GameStep::OnGameStep() {
    if (!TakeQuanta()) return;
    const float dt = m_dtGameTime;
    if constexpr (Gameplay::MANUAL_PHYSIC) Physics::Simulate(dt);
    // After a win physics still runs, but objects, clocks and scrolling stand still.
    if (Run().HasWonMission()) return;

    StepObjects();
    Parts().forms.Controller().ChopX(dt);
    // Must be read after the objects and the horde have moved and before the scroll uses it.
    const float chopX = HeadAdvance();
    // The threshold is a speed, so it is scaled by the step's length. A run led by the UFO never
    // counts as blocked.
    const bool isBlocked = chopX < BLOCKED_SPEED * dt && !IsUfoActive();
    Parts().scroll.Advance(chopX, dt);
    if (m_rebornBuffDuration > 0 && !IsUfoActive()) m_rebornBuffDuration -= dt;

    // Counted once, after the moves. Changes made later in this step show in the display, the
    // missions and the end check only from the next one.
    const int zombies = Run().CountZombie();
    Parts().score.ShowHordeSize(zombies);
    AdvanceClocks();
    Parts().scroll.TimeBlockage(isBlocked, dt);
    Parts().streamer.KeepAhead();
    TriggerLargeHordeMissions(zombies);
    Parts().forms.CountDown(dt);

    // While the UFO is active the horde may be empty without the run being lost.
    if (zombies == 0 && !IsUfoActive()) {
        Run().EndGame(false);
        // The tutorial revives at once, and its run must stay one that the back key can pause.
        if (Run().m_bEnded) BackBtnManager::Instance()->isEndGame = true;
    }
}

// Takes the whole quanta as one longer step and leaves the rest for later: of 2.5 pending quanta,
// two are taken and a half stays.
bool GameStep::TakeQuanta() {
    m_pendingGameTime += Time::Delta();
    const float whole = std::floor(m_pendingGameTime / QUANTUM) * QUANTUM;
    if (whole < QUANTUM) return false;
    m_dtGameTime = std::min(whole, LONGEST_STEP);
    // Subtracts the uncapped amount, so time beyond `LONGEST_STEP` is dropped. After a long stall
    // the game goes on from where it was and does not race to catch up.
    m_pendingGameTime -= whole;
    return true;
}

void GameStep::StepObjects() {
    const auto step = [this](BaseObject& object) {
        if (object.Owner().IsActiveSelf()) object.OnGameStep(m_dtGameTime);
    };
    for (BaseObject* object : Parts().scroll.m_activeObjects) step(*object);
    step(*m_ufoObject);
    // The transition ground is stepped apart from the active list and has to be set before the
    // first step.
    step(*Parts().streamer.m_groundTransition);
    // The horde comes last, so it meets the objects where this step has put them.
    Parts().forms.Controller().OnGameStep(m_dtGameTime);
}

// The head's map x is itself the distance gained. At 0.3 the result is 0.3; at -0.2 it is 0, so
// the world never scrolls back. Without a head the active UFO leads, and without either nothing
// moves.
float GameStep::HeadAdvance() const {
    const BaseObject* leader = Run().GetHeadZombie();
    if (!leader && IsUfoActive()) leader = m_ufoObject;
    return leader ? std::max(leader->mapPos().x, 0.0F) : 0;
}

void GameStep::AdvanceClocks() {
    m_realPlayTime += m_dtGameTime;
    // Time multiplied by speed, so this counts map units run. Half a second at speed 5 adds 2.5
    // units, or 250 ticks.
    m_relativePlayTime += m_dtGameTime * Run().GetCurrenMoveXSpeed();
    const int ticks = static_cast<int>(m_relativePlayTime * TICKS_PER_UNIT);
    // The jump advances by distance run, not by seconds. Ticks are differences of the running
    // total, so a fraction cut off in one step is made up in a later one.
    Parts().forms.Controller().ProcessJump(ticks - m_lastPlayTimeStep);
    m_relativePlayTimeStep = m_lastPlayTimeStep = ticks;

    const int seconds = static_cast<int>(m_realPlayTime);
    m_timeText->text = fmt::format("{0}:{1}", seconds / 60, seconds % 60);
}

// `std::exchange` sets each flag as it reads it, so a horde that stays large fires each trigger
// once, until the flags are cleared again.
void GameStep::TriggerLargeHordeMissions(int zombies) {
    MissionTargetManager& missions = *MissionTargetManager::Instance();
    if (zombies < missions.numberMonsterMissionType2) return;
    if (!std::exchange(missions.isRunLessMeter, true)) missions.TriggerMission(MissionTrigger::RUN_LESS_METER);
    if (!std::exchange(missions.isRunLessTime, true)) missions.TriggerMission(MissionTrigger::RUN_S_LESS);
}

void GameStep::ReadTouch() {
    if (const auto touch = Input::GetTouch()) {
        if (touch->phase == Touch::Phase::Began) OnTapDown();
        if (touch->phase == Touch::Phase::Moved) OnTapMove();
    }
    // The release that opens an ad is captured by it, but must still let go of the jump.
    if (const auto touch = Input::GetRawTouch(); touch && touch->phase == Touch::Phase::Ended) OnTapUp();
}

void GameStep::OnTapDown() {
    const IngameView& hud = *Run().ingameView;
    // A press on the pause button or the first buff icon must not also make the horde jump.
    // `buffIcons` must not be empty here.
    const bool isOnButton = hud.IsContainButton(*hud.pauseRect) || hud.IsContainButton(hud.buffIcons.front()->Owner());
    if (!Run().HasWonMission() && !isOnButton) Parts().forms.Controller().SignalJump();
}

// Has none of the checks of `OnTapDown`, so a held jump is let go even over a button or after a
// win.
void GameStep::OnTapUp() {
    Parts().forms.Controller().ReleaseJump();
}
