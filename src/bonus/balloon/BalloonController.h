#pragma once

#include "bonus/balloon/BalloonObject.h"
#include "bonus/forms/FormController.h"

/// The form Balloons. Its members drift to their places more gently than zombies, and never close up to push.
class BalloonController : public FormController<BalloonObject> {
public:
    float ChopX(float dtTime) override;
};
