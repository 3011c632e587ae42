/*
 * Adds up the run's speed and takes the horde from one zone step to the next. The streamer's
 * `m_tunnelIdx` counts the steps being streamed, and `m_realTunnelIdx` follows it by one for each
 * call of IncreaseSpeed that finds the two different. The current speed is reckoned from the
 * follower, the next speed from the streamer's index.
 */
#include "run/step/RunSpeed.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "foundation/config/DataConfigMrg.h"
#include "missions/targets/MissionTargetManager.h"
#include "run/BirdPerks.h"
#include "run/Gameplay.h"
#include "run/PlayerRecord.h"
#include "run/RunLoadout.h"
#include "run/RunScore.h"
#include "run/RunThemes.h"
#include "run/level/LevelStreamer.h"
#include "world/BirdObject.h"

using namespace engine;

namespace {

constexpr int RIDER_EXTRA = 2;

}  // namespace

void RunSpeed::Describe(TypeInfo& type) {
    RunPart::Describe(type);
    type.Field("m_zoneNameText", &RunSpeed::m_zoneNameText).Field("activeMap", &RunSpeed::activeMap);
}

// The cap holds for the zones' share only, and the stars come on top. With a theme factor of 1, 5
// zones, step 2 and mission target 3, the sum is 3 + 4.3 * 2 / 4 + 2 * 0.8 = 6.75.
float RunSpeed::SpeedAt(int zoneStep) const {
    if (Run().m_bTutorialMode) return BASE_SPEED;
    const auto stars = static_cast<float>(MissionTargetManager::Instance()->mCurrentMissionTarget - 1);
    const auto zonesInLap = static_cast<float>(std::max(Parts().streamer.ZoneCount() - 1, 1));
    const float byZones = RunThemes::themeFactor * DELTA_SPEED * static_cast<float>(std::max(zoneStep, 0)) / zonesInLap;
    return std::min(MAX_DELTA_SPEED, byZones) + BASE_SPEED + stars * DEPA_SPEED;
}

float RunSpeed::GetCurrenMoveXSpeed() const {
    if (Run().m_bTutorialMode || m_realTunnelIdx <= 0) return SpeedAt(0);
    // Asking for the speed also hides the map, once the first zone change is passed. Until then
    // the rider's extra is not counted either.
    if (activeMap->IsActiveSelf()) activeMap->SetActive(false);
    return SpeedAt(m_realTunnelIdx) + static_cast<float>(increaseSpeedOffset);
}

float RunSpeed::GetNextMoveXSpeed() const {
    return SpeedAt(Parts().streamer.m_tunnelIdx);
}

void RunSpeed::GainMotorSpeedUp(bool gain) {
    increaseSpeedOffset = gain ? RIDER_EXTRA : 0;
}

void RunSpeed::IncreaseSpeed() {
    GameStatisticData& statistics = Parts().score.m_gameStatisticData;
    statistics.NoteHordeSize(Run().CountZombie());
    if (Parts().streamer.m_tunnelIdx == m_realTunnelIdx) return;

    // Taken before the index moves on, since the bird's perk depends on the zone being left.
    const int zoneLeft = Parts().streamer.ZoneOfStep(m_realTunnelIdx);
    LetBirdRecruit(zoneLeft);
    ++m_realTunnelIdx;
    LoggerUtils::LogErrorFormat("Increase Speed: {0} Tunnel:{1}/{2}", GetCurrenMoveXSpeed(), m_realTunnelIdx,
                                Parts().streamer.ZoneCount());
    ShowZoneName(zoneLeft);
    statistics.BeginZone();
    Parts().themes.AdvanceGroundTheme();
}

void RunSpeed::LetBirdRecruit(int zoneLeft) const {
    if (!BirdPerks::RecruitsOnLeaving(zoneLeft)) return;
    // Slot 1 is taken without a further test, so the perk must hold only while a recruiter is
    // equipped.
    const BirdObject* bird = Parts().loadout.m_birds[Player().equipedBird0() == BirdPerks::RECRUITER ? 0 : 1];
    Run().SignalGainZombie(bird->mapPos());
}

void RunSpeed::ShowZoneName(int zone) const {
    m_zoneNameText->text = Parts().streamer.ZoneRow(zone).Name;
}
