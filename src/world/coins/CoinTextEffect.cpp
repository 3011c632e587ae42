/*
 * Moves a text along two timed legs, then hides its object.
 */
#include "world/coins/CoinTextEffect.h"

#include <fmt/format.h>

#include "engine/routines/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr float LEG_SECONDS = 0.5F;
constexpr float SHRINK_SECONDS = 0.3F;
constexpr float SHRUNK = 0.1F;

/// In whole pixels.
Tween MoveBy(Object& text, Vec2 offset) {
    // Each step is computed from the captured start, so rounding errors do not add up.
    return Tween::Progress(&text, LEG_SECONDS, [&text, offset, from = text.position](float share) {
        text.position = glm::round(from + offset * share);
    });
}

}  // namespace

void CoinTextEffect::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Field("textMesh", &CoinTextEffect::textMesh)
        .Field("legs", &CoinTextEffect::legs)
        .Field("shrinks", &CoinTextEffect::shrinks);
}

void CoinTextEffect::SetCoins(int coins) {
    textMesh->text = fmt::format("+{}", coins);
}

void CoinTextEffect::Drift() {
    Object& text = Owner();
    // A reused text may still be moving or shrunk from its last flight.
    Tween::StopAll(&text);
    text.scale = Vec2{1};
    MoveBy(text, legs[0]).OnComplete([this, &text] {
        if (shrinks) Tween::Scale(text, SHRUNK, SHRINK_SECONDS);
        // Created only after the first leg, so this one starts from where that ended.
        MoveBy(text, legs[1]).OnComplete([&text] { text.SetActive(false); });
    });
}
