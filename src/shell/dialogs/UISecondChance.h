#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

/// Offers a revive for an ad, once in a run, until its countdown ends.
class UISecondChance : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);
    /// Set from the press on Continue, so that the return from the ad does not pause the run.
    static bool& watchAds();

    /// How many zombies the revive brings back.
    int ZombieAmountReborn() const { return zombieAmountReborn; }
    void SetZombieAmountReborn(int amount) { zombieAmountReborn = amount; }

    void BeginCountDown();
    void WatchAdsEndContinue();
    /// Ends the run, with the finish notice or the result dialog.
    void Skip();
    void StopTimerSound();
    /// However the dialog is closed, its countdown must not end a later run.
    void StopCountDown() { hasVisibily = false; }

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void Revive();
    void Close();

    int zombieAmountReborn = 0;
    float eslapedTime = 0;
    /// The countdown is running.
    bool hasVisibily = false;
    float waitingTime = 5;
    engine::Image* imgCountDownCircle = nullptr;
    engine::Button* btnContinue = nullptr;
    engine::Button* btnSkip = nullptr;
};
