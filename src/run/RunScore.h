#pragma once

#include "engine/core/Math.h"
#include "run/GameStatisticData.h"
#include "run/RunParts.h"

namespace engine {
class Template;
}

class BasePlayerObject;

/// Counts a run's brains and coins, and shows them and every gain and loss of the horde.
class RunScore : public RunPart {
public:
    /// The starting horde, and one for each zombie that joined.
    int m_brainCollected = 0;
    int m_goldCollected = 0;
    GameStatisticData m_gameStatisticData;

    static void Describe(engine::TypeInfo& type);

    /// These two also write the HUD.
    void SetBrains(int brains);
    void SetGold(int gold);
    void ShowHordeSize(int zombies);

    void SignalGainZombie(engine::Vec2 mapPos);
    void SignalKillZombie(BasePlayerObject& zomObject, DeathReason reason);

    /// What the equipped birds add when a run is over.
    static int GetExtraEndGameBrain();
    /// Adds those, and writes the result that the dialogs read.
    void RecordResult();

private:
    void CountFall(engine::Vec2 mapPos);
    /// From an anchored position under the object holder.
    void ShowPlusZombieBuble(engine::Vec2 spawnPos) const;
    void ShowMinusZombieBubble(engine::Vec2 spawnPos) const;

    const engine::Template* m_bubblePlus = nullptr;
    const engine::Template* m_bubbleMinus = nullptr;
};
