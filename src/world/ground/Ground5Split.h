#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// Makes a five-cell piece of ground look different each time, by showing it as a random row of its children.
class Ground5Split : public engine::Component {
public:
    void ShowSplitGround();

private:
    void OnCreate() override;
    void HideAll();

    std::vector<engine::Object*> objGround;
    std::vector<engine::Object*> curGrounds;
};
