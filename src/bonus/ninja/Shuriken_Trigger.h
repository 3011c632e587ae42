#pragma once

#include "run/horde/TagSensor.h"

/// The blade of a shuriken: it sets off the first bomb that it reaches, and is spent.
class Shuriken_Trigger : public TagSensor {
private:
    void Sense(Met kind, engine::Object& other) override;
};
