#pragma once

#include "shell/camera/ResolutionManager.h"

/// Tells the wheel's dialog of the screen's orientation. Its one layout suits both, so nothing is rearranged.
class FixFortune : public ResolutionManager {
public:
    static const std::string& GetCurrentOrient() { return orient(); }
};
