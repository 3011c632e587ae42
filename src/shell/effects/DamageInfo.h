#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// One floating text. It switches itself off when its time is up.
class DamageInfo : public engine::Component {
public:
    /// Human is a red dot without a text; Bonus swells in place where the others rise.
    enum class DamageType { Normal, Crit, Buff, Gold, Human, Bonus };

    static void Describe(engine::TypeInfo& type);

    /// At an anchored position, for that many seconds of game time.
    void SetInfo(const std::string& damage, DamageType damageType, engine::Vec2 pos, float lifeTime, int dir = 0);

private:
    void Update() override;

    engine::Image* m_damageBG = nullptr;
    engine::Text* m_damageText = nullptr;
    std::string m_damage;
    /// Kept, and not read: every text rises straight up.
    int m_dir = 0;
    DamageType m_damageType = DamageType::Normal;
    engine::Vec2 m_pos{0};
    /// The share of its life that is left, and what a second takes of it.
    float m_lifeTime = 0;
    float m_timeFactor = 0;
};
