#include "world/BirdObject.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "foundation/config/DataConfigMrg.h"
#include "foundation/defines/GameDefines.h"
#include "run/Gameplay.h"
#include "run/PlayerRecord.h"
#include "shell/effects/DamageHintMgr.h"

using namespace engine;

namespace {

constexpr int PENNY_SPARROW = 0;
constexpr int DOZY_OWLET = 8;
constexpr int SPARROW_COINS = 2;

// Seconds from one tick of a bird's timer to the next, by its level.
constexpr std::array<float, 4> SPARROW_PERIODS{28, 24, 20, 16};
constexpr std::array<float, 4> OWLET_PERIODS{30, 25, 20, 15};

}  // namespace

void BirdObject::Describe(TypeInfo& type) {
    BaseObject::Describe(type);
    type.Field("m_valueText", &BirdObject::m_valueText);
}

void BirdObject::Setup(int birdId) {
    const BirdInfo* bird = DataConfigMrg::Instance()->FindBird(birdId);
    Owner().SetActive(bird != nullptr);
    if (!bird) return;
    // Nothing moves a bird, so its map position is where the scene has put it.
    SetMapPos(Owner().position / GameDefines::GAME_UNIT);
    m_birdId = birdId;
    m_valueText->text = bird->Name;

    m_timer = 0;
    m_timerMax = NO_TIMER;
    if (birdId == DOZY_OWLET) m_timerMax = OWLET_PERIODS[BirdLevel(birdId)];
    if (birdId == PENNY_SPARROW) m_timerMax = SPARROW_PERIODS[BirdLevel(birdId)];
}

void BirdObject::OnGameStep(float dtTime) {
    if (m_timerMax <= 0) return;
    m_timer += dtTime;
    if (m_timer <= m_timerMax) return;
    m_timer = 0;
    if (m_birdId != PENNY_SPARROW) return;
    Gameplay::Instance()->GainDiamon(SPARROW_COINS, -1);
    DamageHintMgr::Instance()->AddDamageInfo("+2", Owner().position, DamageInfo::DamageType::Gold);
}
