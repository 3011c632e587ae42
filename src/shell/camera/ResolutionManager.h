#pragma once

#include <string>

#include "engine/scene/Component.h"

/// The base of whatever adapts to the screen's orientation. The game is played upright, so each frame ends in portrait
/// whatever the screen's shape.
class ResolutionManager : public engine::Component {
public:
    static constexpr const char* PORTRAIT = "Portrail";
    static constexpr const char* LANDSCAPE = "Landscape";

    int RefX = 540;
    int RefY = 960;
    /// The reference height over the reference width.
    float ratio = 0;

    static void Describe(engine::TypeInfo& type);
    /// `PORTRAIT` or `LANDSCAPE`; empty until a manager has been created.
    static std::string& orient();

    /// Takes `orient` from the screen's shape, a square counting as landscape, and calls `OnUpdate`.
    void Check();

protected:
    virtual void OnSetUp() {}
    virtual void OnUpdate() {}
    // These two come in every frame after `OnUpdate`, the second first, with `orient` back at portrait.
    virtual void OnHandle() {}
    virtual void OnHanleChangeViewGP() {}

    void OnCreate() override;
    void Start() override { MeasureRatio(); }

    /// The orientation that the subclass last applied.
    std::string orientStart;

private:
    void Update() override;
    void MeasureRatio() { ratio = static_cast<float>(RefY) / static_cast<float>(RefX); }
};
