#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

/// A small offer, laid out once under "portrait" and once under "landscape".
class OfferDialog : public engine::Component {
protected:
    /// Binds the button of that name in both layouts.
    void BindButtons(std::string_view name, const engine::Action& onClick);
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
};

/// Tells a player who lacks gems of the lucky wheel.
class UITrigger_Token : public OfferDialog {
public:
    void BackBtn() const;
    void FindBtn() const;

private:
    void OnCreate() override;
};
