#include "world/scenery/DecoObject.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "foundation/defines/GameDefines.h"
#include "run/Gameplay.h"

using namespace engine;

namespace {

/// Shares of the run's speed, by layer.
constexpr std::array LAYER_SPEEDS{0.08F, 0.1F, 0.115F};
/// In pixels, beyond its own width.
constexpr float GONE_X = -8;

}  // namespace

void DecoObject::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Choice("layerType", &DecoObject::layerType, {"LAYER_1", "LAYER_2", "LAYER_3"});
}

void DecoObject::Start() {
    startPosition = Owner().position;
    speedOffset = LAYER_SPEEDS.at(static_cast<size_t>(layerType));
}

void DecoObject::FixedUpdate() {
    const Gameplay* run = Gameplay::Instance();
    if (!run) return;
    Object& deco = Owner();
    if (!run->IsPlaying()) {
        // It keeps its place through a pause and a revive, and begins anew only with a new run.
        if (run->mapWeight() == 0) deco.position = startPosition;
        return;
    }
    deco.position.x -= Time::FIXED_DELTA * run->GetCurrenMoveXSpeed() * speedOffset * GameDefines::GAME_UNIT;
    if (deco.position.x < GONE_X - deco.size.x) deco.SetActive(false);
}
