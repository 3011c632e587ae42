/*
 * Moves its object up and down on a sine of the time and turns it by a fixed step per update, each
 * under its own switch.
 */
#include "shell/widgets/Rotate.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

using namespace engine;

void Rotate::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Field("doLevitate", &Rotate::doLevitate)
        .Field("magnitude", &Rotate::magnitude)
        .Field("frequency", &Rotate::frequency)
        .Field("doRotate", &Rotate::doRotate)
        .Field("angles", &Rotate::angles);
}

void Rotate::Start() {
    initialPos = Owner().position;
}

void Rotate::Update() {
    // Measured from the starting height, so offsets do not add up.
    if (doLevitate) Owner().position.y = initialPos.y + magnitude * std::sin(Radians(Time::Now() * frequency));
    if (doRotate) Owner().rotation = Repeat(Owner().rotation + angles, 360);
}
