#pragma once

#include "engine/scene/Component.h"

/// Marks the light behind a reward; it does nothing by itself.
class LightRotate : public engine::Component {};
