#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// Shakes the main camera about the world's origin for a short time, and puts it back.
class CameraShake : public engine::Component {
public:
    float duration = 0.5F;
    /// World units.
    float magnitude = 0.1F;
    /// Setting it starts a shake in the next update.
    bool test = false;

    static void Describe(engine::TypeInfo& type);

    /// Ends a shake that is under way where it stands, and starts another.
    void PlayShake();

private:
    virtual void Begin() = 0;
    /// From -1 to 1 on both axes, at that share of the duration.
    virtual engine::Vec2 OffsetAt(float progress) const = 0;
    virtual bool IsCutShort() const { return false; }

    void Update() override;
    engine::Routine Shake();
};

/// Follows a smooth path, and fades over the second half.
class PerlinShake : public CameraShake {
public:
    float speed = 1;

    static void Describe(engine::TypeInfo& type);

private:
    void Begin() override;
    engine::Vec2 OffsetAt(float progress) const override;

    float m_pathStart = 0;
};

/// Jumps to a new place in every frame, and fades over the last quarter.
class RandomShake : public CameraShake {
public:
    static void Describe(engine::TypeInfo& type);

    /// Puts the main camera where this object started; a shake then ends at its next step.
    void Reset();

private:
    void Start() override;
    void Begin() override { hasReset = false; }
    engine::Vec2 OffsetAt(float progress) const override;
    bool IsCutShort() const override { return hasReset; }

    engine::Vec2 beginCamPos{0};
    bool hasReset = false;
};
