#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/App.h"
#include "playtest/Driver.h"
#include "playtest/TempFolder.h"

/// How often the calling thread has called `new` so far.
std::int64_t AllocationCount();

/// A fresh app that knows the game's components, with an empty data folder and no scene.
class Harness {
    TempFolder m_data;

public:
    explicit Harness(std::uint32_t seed = 1);

    engine::App app;
    Driver driver;
};
