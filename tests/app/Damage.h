#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "engine/core/Json.h"

/// Spoils the text of a file at random. Most of its harm keeps the form and makes the values absurd, because a file
/// that no longer parses never gets past its reader. The same seed does the same harm.
class Damage {
public:
    explicit Damage(std::uint32_t seed);

    /// Also reaches into strings that hold a JSON object, as those of the store do.
    std::string ToJson(const std::string& text);
    std::string ToTable(const std::string& text);
    /// From 0 to `count` - 1.
    size_t Below(size_t count) { return m_random() % count; }

private:
    bool OneIn(size_t count) { return Below(count) == 0; }
    std::string ToBytes(std::string text);
    void Visit(engine::Json& value);
    void Spoil(engine::Json& value);
    int OddNumber();
    std::string OddText();

    std::mt19937 m_random;
    /// One value in so many is spoilt.
    size_t m_rarity = 1;
    /// A single value of the wrong type costs its whole record, so most damage leaves the types alone.
    bool m_changesTypes = false;
};
