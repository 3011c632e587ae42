#pragma once

namespace engine {

/// The shape of a movement from its start to its end.
enum class Ease {
    Linear,
    Step,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    OutExpo,
    OutCirc,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
    InOutBounce,
};

/// The share of the way at a share of the time: exactly 0 at the start and 1 from the end on.
float Evaluate(Ease ease, float time);

}  // namespace engine
