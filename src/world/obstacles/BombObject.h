#pragma once

#include "world/obstacles/Obstacle.h"

namespace engine {
class Animator;
class CircleCollider;
}  // namespace engine

/// A bomb on the street or in the air. Whoever touches it chooses the outcome, and counts it in the statistics.
class BombObject : public Obstacle {
public:
    /// Its place in its group, in map units; any height makes it an air bomb. Set it before `Setup`.
    engine::Vec2 offsetPos{0};
    /// A lucky draw has turned it into coins, so nothing can set it off any more.
    bool isBombTurnGold = false;

    static void Describe(engine::TypeInfo& type);

    void Setup();
    void EnableGroundBomb(bool isEnable);
    void OnGameStep(float dtTime) override;
    engine::CircleCollider* Collider();

    // The outcomes. Each switches the bomb off.
    void Explosion();
    void CutByNinja();
    void FreezeByGhost();
    void TurnIntoGold();
    void BuffTurnGold(engine::Vec2 pos);

    /// At a position in the world.
    void PlayEffectBombExpNormal(engine::Vec2 pos);
    /// For the end of an explosion clip.
    void OnExplosionDone();

private:
    static constexpr Layouts COIN_LAYOUTS{16, 19};

    void OnCreate() override;
    void Burst(GameDefine::SOUND_EVENT sound);

    engine::CircleCollider* m_collider = nullptr;
    const engine::Template* effBombExpNormal = nullptr;
    engine::Object* posBomb = nullptr;
    engine::Object* groundBomb = nullptr;
    engine::Object* airBomb = nullptr;
    engine::Animator* airbombAni = nullptr;
};
