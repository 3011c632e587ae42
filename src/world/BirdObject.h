#pragma once

#include "run/BaseObject.h"

namespace engine {
class Text;
}

/// An equipped pet bird, flying above the horde under its name.
class BirdObject : public BaseObject {
public:
    static void Describe(engine::TypeInfo& type);

    /// Shows it as that row of the bird table, and restarts its timer. An unknown bird is hidden.
    void Setup(int birdId);
    /// Runs the timer of the birds that have one. The run steps only pooled objects, and birds are not pooled.
    void OnGameStep(float dtTime) override;

private:
    static constexpr float NO_TIMER = -1;

    engine::Text* m_valueText = nullptr;
    int m_birdId = 0;
    float m_timer = 0;
    float m_timerMax = NO_TIMER;
};
