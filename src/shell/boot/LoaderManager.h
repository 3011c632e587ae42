#pragma once

#include <vector>

#include "foundation/core/Singleton.h"

namespace engine {
struct Picture;
}

/// Sets the whole game up, in the frame in which the scene "Loading" is created, and keeps the hat pictures and the
/// missions' star thresholds from then on.
class LoaderManager : public Singleton<LoaderManager> {
public:
    using Pictures = std::vector<const engine::Picture*>;

    int showTutBuyHat = 0;
    int showTutBuyFortune = 0;
    int showTutBuyUpgrade = 0;
    /// The lifetime stars from which the mission targets are of normal, and of hard, difficulty.
    int starMissionNormal = 0;
    int starMissionHard = 0;

    static void Describe(engine::TypeInfo& type);

    bool IsLoadingDone() const { return isLoadingDone; }
    /// By the hat's position in the shop's catalogue.
    const Pictures& HatFronts() const { return hatFronts; }
    const Pictures& HatRears() const { return hatRears; }
    /// Refills both lists from the pictures under "Hat/Monster", in the order of their names.
    void InitDataHat();

private:
    void OnCreate() override;
    void FinishLoading();

    bool isLoadingDone = false;
    Pictures dataHat;
    Pictures hatFronts;
    Pictures hatRears;
};
