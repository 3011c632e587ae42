#pragma once

#include "run/horde/TagSensor.h"

class DataBindingDragon;

/// The giant's relay. Its trigger area is the reach of the jaws, in which humans are caught.
class EventDragon : public TagSensor {
public:
    /// False in the middle of a clip against a car.
    bool allowJump = true;

    static void Describe(engine::TypeInfo& type);

    void SpeedNormal();
    void StartCollideCar() { allowJump = false; }
    void EndCollideCar() { allowJump = true; }

private:
    void OnCreate() override;
    void Sense(Met kind, engine::Object& other) override;

    DataBindingDragon* dataBinding = nullptr;
};
