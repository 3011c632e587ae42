/*
 * Dresses a floating text by its kind and then moves it each frame until its life runs out. The
 * object is used again and again, so `SetInfo` rewrites the text, colour, scale and background
 * that an earlier kind may have left. Life is kept as a share falling from 1 to 0, from which
 * `Update` takes both the height and the end.
 */
#include "shell/effects/DamageInfo.h"

#include "engine/core/Time.h"
#include "engine/routines/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/sprites/SpriteResourceManager.h"

using namespace engine;

namespace {

// The height gained over a whole life at a scale of 1.
constexpr float RISE = 40;
constexpr float DOT_SIZE = 80;
// One way only: the swell grows from 0 to 1 and shrinks back, 0.4 seconds in all.
constexpr float SWELL_SECONDS = 0.2F;

struct Look {
    float fontSize;
    Color color;
};
constexpr Color RED{1, 0, 0};
constexpr Color YELLOW{1, 0.92F, 0};
/// By DamageType.
constexpr std::array<Look, 6> LOOKS{
    {{32, {0, 1, 1}}, {54, RED}, {54, {0, 1, 0}}, {32, YELLOW}, {32, RED}, {80, YELLOW}}};

}  // namespace

void DamageInfo::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Field("m_damageBG", &DamageInfo::m_damageBG).Field("m_damageText", &DamageInfo::m_damageText);
}

void DamageInfo::SetInfo(const std::string& damage, DamageType damageType, Vec2 pos, float lifeTime, int dir) {
    m_damage = damage;
    m_dir = dir;
    m_damageType = damageType;
    Owner().position = m_pos = pos;
    m_lifeTime = 1;
    // `lifeTime` must be above 0. With 0.6 the factor is about 1.67, so 0.3 seconds use up half
    // the life.
    m_timeFactor = 1 / lifeTime;

    // `at` throws for a kind without a row, so a new `DamageType` needs its entry in `LOOKS`.
    const Look& look = LOOKS.at(static_cast<size_t>(damageType));
    const bool isDot = damageType == DamageType::Human;
    m_damageText->text = isDot ? "" : m_damage;
    m_damageText->fontSize = look.fontSize;
    m_damageText->color = m_damageBG->color = look.color;
    m_damageBG->Owner().SetActive(isDot);
    if (isDot) {
        m_damageBG->picture = SpriteResourceManager::GetSprite("sprites/circle");
        m_damageBG->Owner().size = Vec2{DOT_SIZE};
    }

    const bool swells = damageType == DamageType::Bonus;
    Owner().scale = Vec2{swells ? 0.0F : 1.0F};
    if (swells) Tween::Scale(Owner(), 1, SWELL_SECONDS).SetLoops(2, Tween::Loop::PingPong);
}

void DamageInfo::Update() {
    m_lifeTime -= Time::Delta() * m_timeFactor;
    if (m_lifeTime <= 0) return Owner().SetActive(false);
    // Worked out from the start position and not added up, so the frame rate does not matter: at
    // half life the text is 0.5 * 40 = 20 above its start.
    if (m_damageType != DamageType::Bonus) Owner().position.y = m_pos.y + (1 - m_lifeTime) * RISE * Owner().scale.y;
}
