#pragma once

#include "shell/camera/ResolutionManager.h"

/// Tells the wheel's dialog of the screen's orientation. Its one layout suits both, so nothing is rearranged.
class FixFortune : public ResolutionManager {
public:
    // A layout that had to be rearranged would go by these.
    float ratioRate = 1;
    bool isStartGame = true;

    static const std::string& GetCurrentOrient() { return orient(); }
};
