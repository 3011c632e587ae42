#pragma once

#include "foundation/defines/GameDefine.h"
#include "run/BaseObject.h"

class JumpOverArea;
enum class MissionTrigger;

namespace engine {
class Template;
}

/// What bombs, parked vehicles and racing vehicles share: they can be jumped over, and they are destroyed or turned
/// into coins once for each placement, however many runners reach them in one step.
class Obstacle : public BaseObject {
public:
    static void Describe(engine::TypeInfo& type);

    /// At a position in the world.
    void PlayEffectGold(engine::Vec2 pos);
    void SignalHasJumpOver();

protected:
    /// The coin layouts, both ends included, from which one is drawn.
    struct Layouts {
        int first;
        int last;
    };

    void OnCreate() override;
    /// For a new placement.
    void Rearm();
    /// Switches the obstacle off. True only the first time in a placement, when the coins are due.
    bool VanishForCoins();
    /// Places a group of coins at an offset, in map units, from the obstacle.
    void DropCoins(engine::Vec2 offset, Layouts layouts) const;
    /// Tells the mission target, the first time in a placement.
    void ReportDestroyed(MissionTrigger trigger);

    static void PlaySound(GameDefine::SOUND_EVENT sound);
    static void ShakeStreet();
    static void Vibrate();

private:
    const engine::Template* effGold = nullptr;
    JumpOverArea* signalJumpOver = nullptr;
    bool m_bTurnedToCoins = false;
    bool m_bReported = false;
};
