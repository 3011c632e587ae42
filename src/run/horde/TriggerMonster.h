#pragma once

#include "run/horde/TagSensor.h"

class DataBindingMonster;
class ZombieObject;

/// Lets the foremost zombie or balloon lunge at a human a moment before it gets there.
class TriggerMonster : public TagSensor {
private:
    void OnCreate() override;
    void Sense(Met kind, engine::Object& other) override;

    DataBindingMonster* dataBindingMonster = nullptr;
    ZombieObject* zombieObject = nullptr;
};
