#pragma once

#include "run/RunParts.h"

namespace engine {
class Text;
}

class DebugLayer;
class UFOObject;

/// Advances a run by one step in each frame, keeps its clocks, and turns the touch into the horde's jump.
class GameStep : public RunPart {
public:
    /// A step is a whole number of these, in seconds.
    static constexpr float QUANTUM = 0.005F;
    /// Of a longer frame the rest is dropped.
    static constexpr float LONGEST_STEP = 0.5F;

    UFOObject* m_ufoObject = nullptr;
    /// Null unless the scene has the debug overlay.
    DebugLayer* m_debugLayer = nullptr;
    float m_dtGameTime = 0;
    /// The sum of this run's steps.
    float m_realPlayTime = 0;
    /// How far the horde would have run, had nothing held it up; and the same in jump ticks.
    float m_relativePlayTime = 0;
    int m_relativePlayTimeStep = 0;
    /// Seconds of protection left after a revive. They run once the UFO has gone.
    float m_rebornBuffDuration = 0;

    static void Describe(engine::TypeInfo& type);

    void ResetClocks();
    void OnGameStep();
    void ReadTouch();
    bool IsUfoActive() const;

private:
    void OnEnable() override;
    /// Turns the frame time into `m_dtGameTime`; false when that is less than a quantum.
    bool TakeQuanta();
    void StepObjects();
    /// How far the world must move to bring the head back to x 0.
    float HeadAdvance() const;
    void AdvanceClocks();
    static void TriggerLargeHordeMissions(int zombies);
    void OnTapDown();
    /// The jump takes no notice of where the finger goes.
    void OnTapMove() {}
    void OnTapUp();

    engine::Text* m_timeText = nullptr;
    float m_pendingGameTime = 0;
    /// The jump ticks that the horde has been given so far.
    int m_lastPlayTimeStep = 0;
};
