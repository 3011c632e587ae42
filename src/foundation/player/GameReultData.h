#pragma once

/// The result of the last run, kept for the screens that follow it. It is not saved.
struct GameReultData {
    bool HaveData = false;  ///< A result is recorded and nobody has consumed it yet.
    int BrainCollected = 0;
    int GoldCollected = 0;

    void Reset() { *this = {}; }
};
