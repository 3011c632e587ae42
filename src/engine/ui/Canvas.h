#pragma once

#include "engine/render/Visual.h"

namespace engine {

/// Keeps its top-level object over the whole view, so that its children are laid out in `referenceResolution` whatever
/// the camera shows.
class Canvas : public Visual {
public:
    Vec2 referenceResolution{1};

    static void Describe(TypeInfo& type);
    void Arrange() override;

private:
    void OnEnable() override { Arrange(); }
    void Update() override { Arrange(); }
};

}  // namespace engine
