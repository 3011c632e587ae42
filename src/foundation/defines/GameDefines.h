#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/defines/GameEnums.h"

/// The constants and fixed tables that the whole game shares.
struct GameDefines {
    /// Stamped into every saved record; a record of another version is not loaded.
    static constexpr int SAVE_VERSION = 2;

    // The map. Lengths are in map units.
    static constexpr float GAME_UNIT = 120.0f;         ///< Canvas pixels to a map unit.
    static constexpr float HEIGHT_PAD = 1.2f;          ///< The height of one lane.
    static constexpr float ZOM_OUTBOUND_DIST = -4.0f;  ///< A runner left behind this x is out of play.
    static constexpr float HEIGHT_DEATH = -1.0f;
    static constexpr int TUNNEL_WIDTH = 16;  ///< The width of the ground between two zones.
    static constexpr int GOLD_ZONE = 3;

    // The horde.
    static constexpr int MAX_ZOMBIES = 100;
    static constexpr float ZOMBIE_ALIGN_DIST = 0.02f;    ///< Map units between two slots of the formation.
    static constexpr float ZOMBIE_JUMP_TIME_PAD = 2.0f;  ///< Jump ticks (0.01 map units) that each slot jumps later.

    // The lengths of the saved lists.
    static constexpr int MAX_CONSUME_OBJECT_KIND = 32;
    static constexpr int MAX_SKILL_UPGRADES = 128;
    static constexpr int MAX_KIND_EGGS = 32;
    static constexpr int MAX_HAT = 150;
    static constexpr int MAX_THEME = 100;

    /// Vehicle ids run from 0 to one less than this.
    static constexpr int VEHICLE_MODELS = 9;
    /// The hits that a parked vehicle takes, by VehicleType.
    static constexpr std::array<int, 5> VEHICLE_MAXS{2, 4, 8, 12, 16};
    /// Where passengers sit, in pixels, by vehicle id.
    static const std::array<std::vector<engine::Vec2>, VEHICLE_MODELS> VEHICLE_PEOPLE_SIT_MAP;
    /// The offset of a racing vehicle's box collider, in pixels, by vehicle id.
    static const std::array<engine::Vec2, VEHICLE_MODELS> VEHICLE_BOX_COLLIDER_OFFSET;
    /// The width and height of a vehicle, in map units, by vehicle id.
    static const std::array<engine::Vec2, VEHICLE_MODELS> VEHICLE_ZONES;
    static const std::array<engine::Vec2, 5> VEHICLE_SIT_POS;

    /// Wall patterns of three lines with ten cells each.
    static constexpr std::array<std::string_view, 7> WALL_MATRIXS{
        "..........\n..........\n----- ----", "..........\n..........\n---.--.---",
        "..........\n..........\n--.----.--", "..........\n..........\n----.-.---",
        "..........\n..........\n---.-.-.--", "..........\n..--......\n----------",
        "..........\n..--...-..\n----------",
    };

    /// The folder of the level files.
    static constexpr std::string_view LEVEL_WORKING_DIR = "levels/";

    /// The base addresses of the game's own server: one, from the setting of that name.
    static std::vector<std::string> ROOT_URLS();
};
