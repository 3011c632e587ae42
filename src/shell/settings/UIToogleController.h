#pragma once

#include "engine/scene/Component.h"

namespace engine {
struct Picture;
}

/// A slide switch for the music or the sounds. The switch changes when its knob has arrived.
class UIToogleController : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);

    /// Takes up the saved switch.
    void AdjustToggle();
    /// Places the knob and applies the switch at once.
    void SetToggle(bool isON);
    /// Ignored while the knob slides.
    void OnSwitchToggle();

private:
    void Start() override;
    void Update() override;
    float KnobX(bool isON) const;

    bool isBGM = false;
    const engine::Picture* toggleOnSprite = nullptr;
    const engine::Picture* toggleOffSprite = nullptr;
    /// The knob's distance from the edge.
    float controlOffsetX = 0;
    float animatedDuration = 1;
    engine::Object* onSoundLbl = nullptr;
    engine::Object* offSoundLbl = nullptr;
    engine::Object* controlCursor = nullptr;
    float prevWidth = 0;
    /// Where the knob rests or is heading: true for on.
    bool currentDirect = false;
    bool isDoingSwitch = false;
};
