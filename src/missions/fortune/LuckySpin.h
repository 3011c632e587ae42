#pragma once

#include <array>

#include "engine/core/Event.h"
#include "missions/fortune/FortuneContent.h"

namespace engine {
class Button;
struct Picture;
}  // namespace engine

/// The lucky wheel: for an ad it turns to a sector drawn by weight, and hands that prize to the Reward dialog.
class LuckySpin : public engine::Component {
public:
    /// The weights of the sectors.
    enum PRIZE_RATIO {
        FIRST = 5,
        SECOND = 7,
        THIRD = 10,
        FOUTH = 20,
        FIVETH = 40,
        SIXTH = 10,
        SEVENTH = 3,
        EIGHTH = 2
    };

    /// What a spin moves.
    struct Wheel {
        engine::Button* btnSpin;
        const engine::Picture* btnActive;
        const engine::Picture* btnInactive;
        engine::Object* circleHandle;
        /// The wheel of another layout; it may be null, and a spin leaves it alone.
        engine::Object* circleSynchro;
    };

    static void Describe(engine::TypeInfo& type);

    /// A hook for the wheel's tutorial; a spin never fires it.
    static engine::Event<>& OnPressBtnBuy();

    /// Draws a sector, shows the ad and then turns the wheel.
    void Spin(const Wheel& wheel);
    void HandleSpin(const Wheel& wheel, int prizeIndex);
    /// Only chooses the button's text: a spin always takes an ad.
    void SetCost(int spinCost);
    /// The next spin wins that sector.
    void SetPredictReward(int rewardIndex);
    /// Closes the dialog and brings back the menu's music, unless the wheel is turning.
    void PlaySoundBG();
    void ShowHelp();

private:
    using Weights = std::array<int, FortuneContent::SECTORS>;

    void Start() override;
    int DrawSector();
    void SetSpinning(const Wheel& wheel, bool turns);

    FortuneContent* fortuneContent = nullptr;
    int cost = 1;
    engine::Text* txtPrice = nullptr;
    Weights RatioPrizeList{FIRST, SECOND, THIRD, FOUTH, FIVETH, SIXTH, SEVENTH, EIGHTH};
    Weights RatioPrizeSum{};
    bool spinning = false;
    bool hasSetPredictReward = false;
    int predictRewardIndex = 0;
};
