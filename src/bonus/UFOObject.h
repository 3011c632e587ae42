#pragma once

#include "run/BaseObject.h"

/// Brings a lost horde back: it flies on until there is ground enough below, and drops the zombies there. The scroll
/// does not move it, but follows it while there is no head.
class UFOObject : public BaseObject {
public:
    /// Switches it on for `spawnCount` drops, at least a second apart.
    void Setup(int zomPerSpawn, int spawnCount, bool bInvisible);
    void OnGameStep(float dtTime) override;
    void Move(float dtTime);
    /// It only hovers.
    void PlayAnim(std::string_view /*animName*/, bool /*bLoop*/, engine::Action /*onCompleteCallBack*/) override {}

private:
    /// The ground below is wider than what the horde runs in a second.
    bool IsOverLandingPlace() const;
    void Drop();

    int m_zomPerSpawn = 0;
    int m_spawnCount = 0;
    /// Seconds since the last drop.
    float m_timeFactor = 0;
};
