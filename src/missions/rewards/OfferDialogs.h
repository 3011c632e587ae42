#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

/// A small offer, laid out once under "portrait" and once under "landscape".
class OfferDialog : public engine::Component {
protected:
    /// Binds the button at that path, and answers it.
    engine::Button* Bind(std::string_view path, const engine::Action& onClick);
    /// Hides the offer at once.
    void Dismiss() const;

private:
    void Start() override;
};

/// Offers gold for an ad.
class UITrigger_Ads : public OfferDialog {
public:
    static constexpr int FREE_GOLD = 150;

    void WatchAdsAndGetCoin(int coin);
    void Close() const;

private:
    void OnCreate() override;

    engine::Button* btnWatchAds_lanscape = nullptr;
    engine::Button* btnBack_landscape = nullptr;
    engine::Button* btnWatchAds_portrail = nullptr;
    engine::Button* btnBack_portrait = nullptr;
};

/// Tells a player who lacks gems of the lucky wheel.
class UITrigger_Token : public OfferDialog {
public:
    void BackBtn() const;
    void FindBtn() const;

private:
    void OnCreate() override;

    engine::Button* btnBackPortrait = nullptr;
    engine::Button* btnFindPortrait = nullptr;
    engine::Button* btnBackLandscape = nullptr;
    engine::Button* btnFindLandscape = nullptr;
};
