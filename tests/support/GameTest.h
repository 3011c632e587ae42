#pragma once

#include <string_view>

#include "app/Game.h"
#include "engine/scene/Scenes.h"
#include "playtest/Driver.h"
#include "support/AppTest.h"

/// An `AppTest` that knows the game's components and can play the real game.
class GameTest : public AppTest {
protected:
    GameTest() { AddGameComponents(); }

    /// Quits and starts again on the same data folder, as a player's next launch does.
    void Launch(std::string_view scene = FIRST_SCENE) {
        driver = {};
        Restart();
        AddGameComponents();
        engine::Scenes::LoadNow(scene);
    }

    Driver driver;
};
