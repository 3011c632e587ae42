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
    Tween::StopAll(&text);
    text.scale = Vec2{1};
    const Vec2 turn = text.position + legs[0];
    Tween::Move(text, turn, LEG_SECONDS).OnComplete([this, &text, turn] {
        if (shrinks) Tween::Scale(text, SHRUNK, SHRINK_SECONDS);
        Tween::Move(text, turn + legs[1], LEG_SECONDS).OnComplete([&text] { text.SetActive(false); });
    });
}
