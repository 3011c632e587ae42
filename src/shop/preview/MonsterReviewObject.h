#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Sprite;
struct Picture;
}  // namespace engine

/// A zombie of a preview. It wears a hat only when it has both halves.
class MonsterReviewObject : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);

    void SetActiveHat(bool isStatus);
    void SetSpriteHat(const engine::Picture* hatFrontSpr, const engine::Picture* hatRearSpr);

private:
    engine::Sprite* hatFront = nullptr;
    engine::Sprite* hatRear = nullptr;
};
