/*
 * Turns a share of time into a share of the way. Sine, Quad, Cubic, Back and Bounce are written
 * only in their "in" form, which starts gently; Out turns such a curve around and InOut joins the
 * two halves. Evaluate settles both ends itself and sends what lies between to one formula.
 */
#include "engine/core/Ease.h"

#include "engine/core/Math.h"

namespace engine {
namespace {

float Sine(float t) {
    return 1 - std::cos(Radians(90 * t));
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Back(float t) {
    constexpr float OVERSHOOT = 1.70158F;  // swings a tenth past the end
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

/// Four parabolas, each a quarter as high as the next.
float Bounce(float t) {
    // Runs time backwards so that the tallest arc comes last: t = 1 gives x = 0 and a height of 1,
    // t = 0 gives x = 2.75 and a height of 0.
    const float x = (1 - t) * 2.75F;
    if (x < 1) return 1 - Quad(x);
    if (x < 2) return Quad(0.5F) - Quad(x - 1.5F);
    if (x < 2.5F) return Quad(0.25F) - Quad(x - 2.25F);
    return Quad(0.125F) - Quad(x - 2.625F);
}

float Out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}

// The second half is the first one turned around. For Quad at 0.75: in(0.5) is 0.25, so the result
// is 1 - 0.125 = 0.875.
float InOut(float (*in)(float), float t) {
    return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Evaluate(Ease ease, float time) {
    if (time <= 0) return 0;
    // Some formulas below only come near the end: at 1 OutExpo would give 1 - 1/1024. Step needs
    // this line for its jump.
    if (time >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return time;
        case Ease::Step: return 0;
        case Ease::InSine: return Sine(time);
        case Ease::OutSine: return Out(Sine, time);
        case Ease::InOutSine: return Sine(2 * time) / 2;
        case Ease::InQuad: return Quad(time);
        case Ease::OutQuad: return Out(Quad, time);
        case Ease::InOutQuad: return InOut(Quad, time);
        case Ease::InCubic: return Cubic(time);
        case Ease::OutCubic: return Out(Cubic, time);
        case Ease::OutExpo: return 1 - std::exp2(-10 * time);
        case Ease::OutCirc: return std::sqrt(1 - Quad(1 - time));
        case Ease::InBack: return Back(time);
        case Ease::OutBack: return Out(Back, time);
        case Ease::InOutBack: return InOut(Back, time);
        // The cosine swings through three and a third turns while the power of two shrinks it,
        // from a full swing to 1/1024.
        case Ease::OutElastic: return 1 - std::exp2(-10 * time) * std::cos(Radians(1200 * time));
        case Ease::OutBounce: return Out(Bounce, time);
        case Ease::InOutBounce: return InOut(Bounce, time);
    }
    return time;
}

}  // namespace engine
