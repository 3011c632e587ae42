/*
 * Pairs the names that the game assigns to with the keys of each actor's animator. An assignment
 * goes through the parameter's pointer to its binding and ends as a bool on that binding's `ani`.
 * The kind given here decides what is passed on: the default and Collision let only true through,
 * while Bool and LoggedDead let both values through. As each parameter stores `this`, a binding
 * has to stay where it was built.
 */
#pragma once

// The animator parameters of every kind of actor.

#include "bonus/bindings/DataBinding.h"

/// The plain zombie and the balloon.
class DataBindingMonster : public RunnerBinding {
public:
    Parameter Die{this, "Die"};
    Parameter DieByBomb{this, "Die_Bomb"};
    // Assigning true first sets the speed of the whole animator, not of one clip. That speed stays
    // until `SpeedNormal` or the next collision.
    Parameter Collide{this, "Collide", Kind::Collision};
    Parameter Appear{this, "Appear"};
    Parameter Jump{this, "Jump"};
    Parameter JumpX2{this, "JumpX2"};
    Parameter BalloonUp{this, "BalloonUp"};
    Parameter BalloonDown{this, "BalloonDown"};
    // As a bool it keeps its value, so whoever sets it to true must also assign false to end the
    // state.
    Parameter IsBalloon{this, "IsBalloon", Kind::Bool};
    Parameter Dead{this, "Dead", Kind::Bool};
    // The key is spelled unlike the member. The animator is addressed by the string alone, so
    // renaming the member changes nothing there, but editing the string does.
    Parameter ReviewUpgradeBalloon{this, "ReVIewUpgradeShop"};
};

/// The ninja.
class DataBindingNinja : public RunnerBinding {
public:
    Parameter CollideHuman{this, "CollideHuman", Kind::Collision};
    Parameter CollideCar{this, "CollideCar", Kind::Collision};
    Parameter DieBomb{this, "DieBomb"};
    Parameter DieCar{this, "DieCar"};
    Parameter Jump{this, "Jump"};
    Parameter Jump2{this, "Jump2"};
    // Both values reach the animator, and each assignment, false included, first writes the key's
    // hash to the error log.
    Parameter Dead{this, "IsDead", Kind::LoggedDead};
};

/// The giant of the form GiantZ.
class DataBindingDragon : public RunnerBinding {
public:
    Parameter Jump{this, "Jump"};
    Parameter Jump2{this, "Jump2"};
    // Vehicles in reach of the jaws set this too, not humans alone.
    Parameter CollideHuman{this, "CollideHuman", Kind::Collision};
    Parameter CollideCar{this, "CollideCar", Kind::Collision};
};

/// A ghost of the form Dragon.
class DataBindingGhost : public DataBinding {
public:
    // The ghost's base has an empty `IncreaseSpeed`, so its collision clips are plain triggers and
    // do not follow the run's speed.
    Parameter CollideHuman{this, "CollideHuman"};
    Parameter CollideCarLv1{this, "CollideCarLv1"};
    // The radar sets this for a bomb as well, from level 1 on, so it can play before vehicles can
    // be blown away at level 3.
    Parameter CollideCarLv3{this, "CollideCarLv3"};
    Parameter DieBomb{this, "DieBomb"};

    /// The flame that the shop's preview shows.
    engine::Object* FlameGhost = nullptr;

    static void Describe(engine::TypeInfo& type);
};

/// The quarterback.
class DataBindingKingKong : public RunnerBinding {
public:
    Parameter JumpLv1{this, "JumpLv1"};
    Parameter JumpLv3{this, "JumpLv3"};
    Parameter DieCar{this, "DieCar"};
    Parameter DieBomb{this, "DieBomb"};
    Parameter Collide{this, "Collide", Kind::Collision};
};

/// The gold zombie.
class DataBindingMidas : public RunnerBinding {
public:
    Parameter DieBomb{this, "DieBomb"};
    Parameter DieCar{this, "DieCar"};
    Parameter Collide{this, "Collide", Kind::Collision};
    Parameter Jump{this, "Jump"};
    Parameter Jump2{this, "Jump2"};
};

/// The rider.
class DataBindingRider : public RunnerBinding {
public:
    Parameter DieCar{this, "DieCar"};
    Parameter DieBomb{this, "DieBomb"};
    Parameter Collide{this, "Collide", Kind::Collision};
    Parameter Appear{this, "Appear"};
    Parameter Run{this, "Run"};
    Parameter Jump{this, "Jump"};
    Parameter Jump2{this, "Jump2"};
    Parameter Grounding{this, "Grounding"};
    Parameter Dead{this, "Dead", Kind::Bool};
};

/// A human. DieByKingKong is the death of one that is on fire.
class DataBindingHuman : public DataBinding {
public:
    Parameter DieByMonster{this, "DieByMonster"};
    Parameter DieInCar{this, "DieInCar"};
    Parameter DieByGhost{this, "DieByGhost"};
    Parameter DieByKingKong{this, "DieByKingKong"};
    Parameter DieByDragon{this, "DieByDragon"};
    Parameter IdleState1{this, "IdleState1"};
    Parameter IdleState2{this, "IdleState2"};
    Parameter DieByNinja{this, "DieByNinja"};
    Parameter DieByTornado{this, "DieByTornado"};
};

/// A parked or a racing vehicle.
class DataBindingVehicle : public DataBinding {
public:
    Parameter Move{this, "Move"};
    Parameter RollOverMonster{this, "RollOverMonster"};
    Parameter RollOverGhost1{this, "RollOverGhost1"};
    Parameter BurnByDragon{this, "BurnByDragon"};
    Parameter RollOverGhost3{this, "RollOverGhost3"};
    Parameter RollOverKingKong{this, "RollOverKingKong"};
    Parameter RollOverDragon{this, "RollOverDragon"};
    Parameter RollOverNinja2{this, "RollOverNinja2"};
    Parameter RollOverTornado{this, "RollOverTornado"};
};
