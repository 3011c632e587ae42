#pragma once

#include "engine/scene/Object.h"
#include "shop/market/MarketScreen.h"

/// Opens the market that lies among its children, for trying that out alone.
class TestingController : public engine::Component {
private:
    void Start() override {
        if (auto* market = Owner().GetInChildren<MarketScreen>(engine::Include::Inactive)) market->Show();
    }
};
