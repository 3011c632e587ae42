#pragma once

#include "engine/core/Resources.h"
#include "engine/core/Shared.h"
#include "engine/scene/World.h"
#include "foundation/FoundationComponents.h"
#include "support/AppTest.h"

/// An `AppTest` that knows the foundation's components.
class FoundationTest : public AppTest {
protected:
    FoundationTest() { AddFoundationComponents(engine::Shared<engine::Registry>()); }

    /// Replaces the scene by an empty one.
    static void ChangeScene() { engine::World::ReplaceScene(engine::Object("empty")); }
};
