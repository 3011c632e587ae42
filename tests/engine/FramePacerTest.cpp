/*
 * Runs the pacer for a minute on simulated displays of several refresh rates, with and without
 * late turns. Each turn may play no frame, one or several, but each frame has the same fixed
 * length. The tests compare the game time so played with the display's clock and count uneven
 * steps on the screen.
 */
#include "engine/FramePacer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/SimulatedDisplay.h"

using engine::Time::FRAME;

namespace {

constexpr double MINUTE = 60;

TEST(FramePacer, GameTimeKeepsToTheWallClockOnEveryDisplay) {
    for (const double hertz : {30.0, 59.94, 60.0, 60.05, 75.0, 120.0, 144.0, 165.0}) {
        for (const int lateEvery : {0, 10}) {
            SCOPED_TRACE(testing::Message() << hertz << " Hz, late every " << lateEvery);
            SimulatedDisplay display(hertz, lateEvery);
            const double start = display.Now();
            double game = 0;
            double lastBegan = start;
            double lastShown = 0;
            int unevenShows = 0;
            int turnsOffBeat = 0;
            while (display.Now() - start < MINUTE) {
                const double began = display.Now();
                const double played = game;
                // At 144 Hz many turns play nothing, while at 30 Hz a turn has two frames to play.
                const double shown = display.Turn([&](float seconds) {
                    ASSERT_EQ(seconds, FRAME) << "every frame is one of 60 Hz";
                    game += seconds;
                });
                // A turn plays the time since the last one began, give or take what is made up later.
                ASSERT_NEAR(game - played, began - std::exchange(lastBegan, began), FRAME) << "at " << began - start;
                // The exact comparison works because float steps are summed in a double, which
                // holds a minute of them without rounding.
                turnsOffBeat += game - played != FRAME;
                // The screen moves on by a frame, give or take a refresh.
                if (lastShown > 0 && std::abs(shown - lastShown - FRAME) >= display.Refresh()) ++unevenShows;
                lastShown = shown;
            }
            EXPECT_NEAR(game / (display.Now() - start), 1, 0.01);
            if (lateEvery == 0) {
                EXPECT_EQ(unevenShows, 0);
                // Takes in 59.94 and 60.05 Hz too: there the game follows the display and drifts
                // by about 0.1 percent, well inside the 1 percent allowed above.
                if (std::abs(hertz - 60) < 1) {
                    EXPECT_EQ(turnsOffBeat, 0) << "a display of 60 Hz paces every frame";
                }
            }
        }
    }
}

}  // namespace
