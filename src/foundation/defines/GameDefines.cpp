/*
 * Fills the vehicle tables and fetches the server addresses from the settings. A row's position is
 * the vehicle id, so the three tables of VEHICLE_MODELS rows must keep the same order; a row left
 * out at the end compiles and reads as empty or zero.
 */
#include "foundation/defines/GameDefines.h"

#include <nlohmann/json.hpp>

#include "engine/core/Settings.h"

using engine::Vec2;

const std::array<std::vector<Vec2>, GameDefines::VEHICLE_MODELS> GameDefines::VEHICLE_PEOPLE_SIT_MAP{{
    {Vec2(90, 38)},
    {Vec2(120, 38)},
    {Vec2(90, 34), Vec2(150, 34)},
    {Vec2(90, 34), Vec2(150, 34)},
    {Vec2(56, 82), Vec2(140, 82), Vec2(230, 82), Vec2(316, 82)},
    {Vec2(119, 79)},
    {Vec2(41, 61)},
    {Vec2(114, 136)},
    {Vec2(78, 47)},
}};

const std::array<Vec2, GameDefines::VEHICLE_MODELS> GameDefines::VEHICLE_BOX_COLLIDER_OFFSET{
    {{111, 50}, {99, 35}, {106, 50}, {106, 50}, {106, 59}, {115, 92}, {115, 92}, {119, 146}, {162, 91}}};

// Unlike the two tables above, these are map units of 120 pixels: 1.5 by 0.8 is 180 by 96 pixels.
const std::array<Vec2, GameDefines::VEHICLE_MODELS> GameDefines::VEHICLE_ZONES{{
    {1.5f, 0.8f},
    {1.6666666f, 0.575f},
    {1.5f, 0.65f},
    {1.5f, 0.65f},
    {2.1166666f, 0.9916667f},
    {3.8666666f, 1.6083333f},
    {3.2083333f, 1.475f},
    {3.6833334f, 2.4833333f},
    {2.4166667f, 1.25f},
}};

const std::array<Vec2, 5> GameDefines::VEHICLE_SIT_POS{
    {{0.6f, 0.6f}, {1.2f, 0.6f}, {1.2f, 1.2f}, {1.8f, 1.2f}, {2.4f, 1.2f}}};

std::vector<std::string> GameDefines::ROOT_URLS() {
    // Throws when the setting is not a list of strings.
    return engine::Settings::Value("ROOT_URLS").get<std::vector<std::string>>();
}
