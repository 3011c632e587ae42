#pragma once

#include <vector>

#include "run/BaseObject.h"

/// The bridge between two zones, which carries the triggers that raise the speed and change the sky's colour.
class TransitionObject : public BaseObject {
public:
    static void Describe(engine::TypeInfo& type);

    /// Shows the pieces of those two zones in place of the ones that it showed last.
    void Setup(int fromZone, int toZone);

private:
    std::vector<engine::Object*> leftZones;
    std::vector<engine::Object*> rightZones;
    engine::Object* lastLeft = nullptr;
    engine::Object* lastRight = nullptr;
};
