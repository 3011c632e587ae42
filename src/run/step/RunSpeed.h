#pragma once

#include "run/RunParts.h"

namespace engine {
class Text;
}

/// The speed of a run, in map units a second. It rises with each zone that the horde enters and each star that it
/// reaches, and while it rides.
class RunSpeed : public RunPart {
public:
    static constexpr float BASE_SPEED = 3;
    /// For each star reached.
    static constexpr float DEPA_SPEED = 0.8F;
    /// Times `themeFactor`, for each lap through the zones.
    static constexpr float DELTA_SPEED = 4.3F;
    /// The most that the zones add.
    static constexpr float MAX_DELTA_SPEED = 6.5F;
    static constexpr float MAX_ZOMBIE_SPEED = BASE_SPEED + MAX_DELTA_SPEED;

    /// The zone changes that the horde has passed.
    int m_realTunnelIdx = 0;

    static void Describe(engine::TypeInfo& type);

    float GetCurrenMoveXSpeed() const;
    /// That of the zone step being streamed, without the rider's extra.
    float GetNextMoveXSpeed() const;
    /// The horde has entered the next zone step; nothing when it is in the newest already.
    void IncreaseSpeed();
    void GainMotorSpeedUp(bool gain);
    /// `zone` is a position in the run's active zones.
    void ShowZoneName(int zone) const;

private:
    float SpeedAt(int zoneStep) const;
    void LetBirdRecruit(int zoneLeft) const;

    engine::Text* m_zoneNameText = nullptr;
    engine::Object* activeMap = nullptr;
    int increaseSpeedOffset = 0;
};
