#pragma once

#include "run/BaseObject.h"

class JumpOverArea;

/// Marks a gap in the ground. It kills nothing: it reports the jump over it, and tells the run which gap took a runner.
class HoleObject : public BaseObject {
public:
    static void Describe(engine::TypeInfo& type);
    /// The next spawn number.
    static int& s_lastSpawnId();

    /// In map units.
    void SetSize(engine::Vec2 size);
    virtual void Setup();
    void OnGameStep(float dtTime) override;

    int spawnId() const { return m_spawnId; }
    engine::Vec2 mapSize() const { return m_mapSize; }

private:
    void OnCreate() override;

    int m_spawnId = 0;
    engine::Vec2 m_mapSize{0};
    JumpOverArea* signalJumpOverCol = nullptr;
};
