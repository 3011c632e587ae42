#pragma once

/// What a mission target counts. The numbers are the table's `Type`; the run sends only those up to DESTROY_VEHICLE.
enum class MissionTrigger {
    RUN_METER = 1,
    RUN_LESS_METER,  ///< Distance with a big horde.
    RUN_S,
    RUN_S_LESS,   ///< Time with a big horde.
    RUN_S_BONUS,  ///< Time in the target's form.
    GET_MONSTER,
    GET_MONSTER_BONUS,
    COLL_COIN,
    COLL_COIN_BONUS,
    COLL_COIN_ANY_BONUS,
    COLL_COIN_PERFECT,  ///< A whole group of coins.
    GET_BONUS_1G,
    JUMP_OBSTACLE,
    JUMP_HOLE,
    DESTROY_BOMB_1G,
    DESTROY_VEHICLE,
    HIGH_JUMP_1G,
    LOW_JUMP_1G,
    JUMP_MOVING,
    JUMP_BOMB_NODIE,
    JUMP_BUS = 22,
    DOUBLE_JUMP_NINJA,
    DESTROY_JUMP_BONUS,
    DESTROY_MOVING_BONUS,
    DESTROY_BOMB_ANYBONUS,
    JUMP_NEAR_MISS = 28,
    DESTROY_VEHICLE_ANYBONUS,
    DESTROY_BUS,
    DESTROY_TANK,
    DESTROY_FIRE_TRUCK,
    DIE_BOMB_1G,
    DIE_HOLE_1G,
    DIE_AIRPLANE,
    EAT_HUMAN_INCAR,
    GET_MONSTER_NODIE_S,
};
