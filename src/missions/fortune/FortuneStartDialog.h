#pragma once

#include <vector>

#include "engine/scene/Component.h"

class HorizontalScrollSnapRandom;
struct BuffInfo;
namespace engine {
class Button;
}

/// The main menu's free roulette: a strip of cards glides to a random starter buff, and a run begins with that.
class FortuneStartDialog : public engine::Component {
public:
    /// Nothing clears it.
    bool isFirstPlayGame = true;

    static void Describe(engine::TypeInfo& type);

    /// Gives the one spin of a showing of the menu.
    void ResetSpinTimes();
    void Spin();
    /// The strip has arrived.
    void RunFinishHandle();

private:
    void ShowRunning(bool running) const;
    void Blink(int togglesLeft);
    static void StartRun();

    /// Covers the menu while the roulette runs.
    engine::Object* Spinning = nullptr;
    engine::Object* tapToPlayText = nullptr;
    HorizontalScrollSnapRandom* scrollRect = nullptr;
    /// The cards, in the order of the strip.
    std::vector<BuffInfo*> buffInfos;
    /// The number of different buffs.
    int buffMax = 1;
    /// The spins left in this showing.
    int spinTime = 1;
    engine::Button* btnPlay = nullptr;
    engine::Object* select = nullptr;
    /// The seconds between two blinks.
    float timeLoop = 0.1F;
};
