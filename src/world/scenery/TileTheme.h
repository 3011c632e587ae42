#pragma once

#include "engine/scene/Component.h"

namespace engine {
struct Picture;
}

/// The pictures for the two ends of a piece of ground. Only data.
class TileTheme : public engine::Component {
public:
    const engine::Picture* startTile = nullptr;
    const engine::Picture* endTile = nullptr;

    static void Describe(engine::TypeInfo& type);
};
