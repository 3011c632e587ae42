#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/defines/GameEnums.h"
#include "run/RunParts.h"

class BirdObject;

/// What the player's purchases bring into a run: the starting horde, its hats, the birds and the starter items.
class RunLoadout : public RunPart {
public:
    /// In the catalogue's order.
    std::vector<std::string> m_equippedHatId;
    /// One entry for each member that wears a hat.
    std::vector<std::string> m_wearingHatId;
    std::array<BirdObject*, 2> m_birds{};

    static void Describe(engine::TypeInfo& type);

    /// Without birds and starter items.
    int BaseHordeSize() const;
    /// Builds the horde that waits in the menu, held still; nothing while a run plays.
    void CreateInitZombie();
    /// Lets that horde go, and doubles it for the starter item.
    void ReleaseInitZombies() const;

    void ShowBirds() const;
    void HideBirds() const;

    void UpdateEquippedHats();
    static int GetHatIndex(std::string_view hat);
    /// One wearer of that hat has gone.
    void TakeHatOff(const std::string& hatId);

    bool CheckBuffAndEnterGame() const;
    void OnUseComsumeObject(int slot) const;

    // A gold bonus for an ad, which no button offers: the shop's coin boost has taken its place.
    void WatchAdsAndGainGoldBonus(GoldBonusStatus status, engine::Object& btnStatus);
    void OnGainGoldBonus(bool adShowResult, GoldBonusStatus status, engine::Object& btnStatus);
    void CheckAdsReadyForShowGoldBoost() const {}
    static engine::Routine WaitForGoldBoostAd();

private:
    int InitialHordeSize() const;

    /// The gold bonuses granted, less one.
    int prevPressGoldButtonIndx = -1;
};
