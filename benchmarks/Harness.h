#pragma once

#include <array>
#include <chrono>
#include <cstdint>

#include "engine/App.h"
#include "foundation/defines/GameEnums.h"
#include "playtest/Driver.h"
#include "playtest/TempFolder.h"

inline constexpr std::array FORMS{BonusType::Wavelorn,    BonusType::Ninja,    BonusType::GiantZ, BonusType::Dragon,
                                  BonusType::Quarterback, BonusType::Balloons, BonusType::GoldZ,  BonusType::RiderZ};

template <class Work>
double SecondsFor(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// How often the calling thread has called `new` so far.
std::int64_t AllocationCount();

/// A fresh app that knows the game's components, with an empty data folder and no scene.
class Harness {
    TempFolder m_data;

public:
    explicit Harness(std::uint32_t seed = 1);

    /// Plays through the start-up and the menu into a run that no mission will end.
    void StartRun();

    engine::App app;
    Driver driver;
};
