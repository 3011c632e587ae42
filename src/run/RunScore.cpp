/*
 * Keeps the tallies of a run and spreads the news of each member that joins or dies. A gain or a
 * death goes to the current form's controller, sends a bubble flying, and updates counters that
 * live partly here and partly on the run and the mission manager. Each bubble is a pooled object
 * moved by tweens in two legs, the second started when the first has arrived. RecordResult belongs
 * at the end of a run, as it raises the brain count before copying the totals to the player's
 * profile.
 */
#include "run/RunScore.h"

#include "engine/animation/EffectPool.h"
#include "engine/routines/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "missions/targets/MissionTargetManager.h"
#include "run/BirdPerks.h"
#include "run/DataInGame.h"
#include "run/Gameplay.h"
#include "run/PlayerRecord.h"
#include "run/RunLoadout.h"
#include "run/forms/FormSwitcher.h"
#include "run/horde/BaseController.h"
#include "run/horde/ZombieObject.h"
#include "run/level/RunTutorial.h"
#include "run/step/GroundQueries.h"
#include "shell/effects/DamageHintMgr.h"
#include "world/obstacles/HoleObject.h"

using namespace engine;

namespace {

/// With no more members than this, the missions for a large horde wait until it has grown again.
constexpr int SMALL_HORDE = 3;
/// In canvas pixels, ahead of the new member.
constexpr Vec2 PLUS_BUBBLE_OFFSET{90, 0};

/// Half of a bubble's flight. Places are canvas pixels from where the flight is about.
struct Leg {
    Vec2 to;
    float moveSeconds;
    float scale;
    float scaleSeconds;
};

struct Flight {
    Vec2 from;
    Leg out;
    Leg away;
};

// Both legs aim from the same origin, not from each other's end: this bubble starts at (0, 100),
// is at (-10, 175) after 0.4 seconds and at (-210, 100) after 0.8.
constexpr Flight PLUS_FLIGHT{{0, 100}, {{-10, 175}, 0.4F, 1, 0.5F}, {{-210, 100}, 0.4F, 0.1F, 0.8F}};
constexpr Flight MINUS_FLIGHT{{0, 0}, {{-240, 20}, 0.5F, 1.5F, 0.5F}, {{-360, -30}, 0.5F, 0.1F, 0.3F}};

void FlyLeg(Object& bubble, Vec2 origin, const Leg& leg, Action then) {
    Tween::Scale(bubble, leg.scale, leg.scaleSeconds);
    // The start is copied when the leg begins, so the second leg sets out from wherever the first
    // one ended.
    const auto move = [&bubble, from = bubble.position, to = origin + leg.to](float share) {
        bubble.position = glm::round(Lerp(from, to, share));
    };
    // Only the end of the move triggers the next step. The plus bubble's last leg moves for 0.4
    // seconds but shrinks for 0.8, so it is switched off halfway through its shrinking.
    Tween::Progress(&bubble, leg.moveSeconds, move).OnComplete(std::move(then));
}

// The closure below keeps a reference to `flight` until the first leg ends, so pass only objects
// that live that long, like the constants above.
void Fly(const Template& look, Vec2 origin, const Flight& flight) {
    Object& bubble = Shared<EffectPool>().Spawn(look, Vec2{0}, &DamageHintMgr::Instance()->Owner());
    // It may still be shrinking from its last flight.
    Tween::StopAll(&bubble);
    bubble.position = origin + flight.from;
    bubble.scale = Vec2{1};
    FlyLeg(bubble, origin, flight.out,
           [&bubble, origin, &flight] { FlyLeg(bubble, origin, flight.away, [&bubble] { bubble.SetActive(false); }); });
}

}  // namespace

void RunScore::Describe(TypeInfo& type) {
    RunPart::Describe(type);
    type.Field("m_bubblePlus", &RunScore::m_bubblePlus).Field("m_bubbleMinus", &RunScore::m_bubbleMinus);
}

void RunScore::SetBrains(int brains) {
    m_brainCollected = brains;
    DataInGame::Instance()->brainCollectedText->text = std::to_string(brains);
}

void RunScore::SetGold(int gold) {
    m_goldCollected = gold;
    DataInGame::Instance()->goldCollectedText->text = std::to_string(gold);
}

void RunScore::ShowHordeSize(int zombies) {
    m_gameStatisticData.NoteHordeSize(zombies);
    DataInGame::Instance()->zombieCountText->text = std::to_string(zombies);
}

void RunScore::SignalGainZombie(Vec2 mapPos) {
    Parts().forms.Controller().SignalGainZombie(mapPos);
    ShowPlusZombieBuble(mapPos * GameDefines::GAME_UNIT + PLUS_BUBBLE_OFFSET);
    SetBrains(m_brainCollected + 1);
    if (Run().m_bTutorialMode) Parts().tutorial.OnZombieGained();
    // The counter thus holds the deaths since the last gain: two deaths, a gain and another death
    // leave it at 1.
    Run().countZombieDeath = 0;
}

void RunScore::SignalKillZombie(BasePlayerObject& zomObject, DeathReason reason) {
    if (reason == DeathReason::Hole) CountFall(zomObject.mapPos());
    m_gameStatisticData.m_noneZombieDie = true;
    m_gameStatisticData.m_lastDeathReason = reason;
    // The controller's base version switches the member's object off, so its place is used before
    // the controller is told.
    ShowMinusZombieBubble(zomObject.mapPos() * GameDefines::GAME_UNIT);
    Parts().forms.Controller().SignalKillZombie(&zomObject);
    // Members of another class fail the cast and have no hat to give back.
    if (const auto* zombie = dynamic_cast<const ZombieObject*>(&zomObject)) {
        Parts().loadout.TakeHatOff(zombie->wearingHatId);
    }
    ++Run().countZombieDeath;

    MissionTargetManager& missions = *MissionTargetManager::Instance();
    // Tested after the controller has heard of the death. A count of 3 clears both flags, a count
    // of 4 leaves them.
    if (Run().CountZombie() <= SMALL_HORDE) {
        missions.isRunLessMeter = false;
        missions.isRunLessTime = false;
    }
    missions.isCountGainMonster = false;
}

void RunScore::CountFall(Vec2 mapPos) {
    const HoleObject* hole = GroundQueries::FindKillerHole(mapPos);
    // Without a hole at that place, neither the tutorial nor the statistics hear of the fall.
    if (!hole) return;
    if (Run().m_bTutorialMode) Parts().tutorial.OnFallInto(hole->Owner());
    m_gameStatisticData.SignalZomInHole(hole->spawnId());
}

void RunScore::ShowPlusZombieBuble(Vec2 spawnPos) const {
    Fly(*m_bubblePlus, spawnPos, PLUS_FLIGHT);
}

void RunScore::ShowMinusZombieBubble(Vec2 spawnPos) const {
    Fly(*m_bubbleMinus, spawnPos, MINUS_FLIGHT);
}

int RunScore::GetExtraEndGameBrain() {
    return BirdPerks::ExtraBrains();
}

// Call it once for a run, since each call adds the birds' brains again. With 40 collected and 5
// extra, the HUD and the profile both get 45.
void RunScore::RecordResult() {
    SetBrains(m_brainCollected + GetExtraEndGameBrain());
    LocalPlayerProfile::Instance()->gameResultData() = {
        .HaveData = true, .BrainCollected = m_brainCollected, .GoldCollected = m_goldCollected};
}
