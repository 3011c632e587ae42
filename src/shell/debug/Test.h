#pragma once

#include "engine/scene/Component.h"

/// A component that does nothing, for trying out the engine's handling of one.
class Test : public engine::Component {};
