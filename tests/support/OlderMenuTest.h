#pragma once

#include "engine/scene/World.h"
#include "run/PlayerRecord.h"
#include "shop/market/MainMenu.h"
#include "support/RunTest.h"

/// A new player in the older menu, before its first frame.
class OlderMenuTest : public RunTest {
protected:
    OlderMenuTest() { engine::Scenes::LoadNow("MainMenu"); }

    static MainMenu& Menu() { return *MainMenu::Instance(); }
    static bool IsOn(std::string_view path) { return engine::World::Find(path) != nullptr; }
    static bool Shows(std::string_view text) { return Driver::ShowsText(text); }

    /// Clicks, and waits for whatever opens or closes.
    void Tap(std::string_view path) {
        driver.Click(path);
        driver.Wait(0.4F);
    }

    /// Opens the market on "Objects", "Accessories", "Upgrades", "Birds" or "Coins".
    void OpenMarket(const std::string& tab) {
        Tap("btnMarket");
        if (tab != "Objects") Tap("tab" + tab);
    }

    /// Drags across the scratch card's "Left" or "Right" panel, that far below its middle.
    void Rub(const std::string& side, float below) {
        const float x = side == "Left" ? 158 : 382;
        driver.Drag({x - 95, 500 + below}, {x + 95, 500 + below});
    }

    void ClearPanel(const std::string& side) {
        for (const float below : {-10.0F, 10.0F}) Rub(side, below);
    }
};
