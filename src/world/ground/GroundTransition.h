#pragma once

#include <vector>

#include "world/ground/GroundObject.h"

/// The flat ground between two zones. When it has left the screen, the zone-change scenery goes with it.
class GroundTransition : public GroundObject {
public:
    static void Describe(engine::TypeInfo& type);
    void OnGameStep(float dtTime) override;

private:
    std::vector<engine::Object*> human;
};
