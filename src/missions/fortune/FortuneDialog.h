#pragma once

#include "missions/fortune/FortuneContent.h"

class LuckySpin;
namespace engine {
class Button;
struct Picture;
}  // namespace engine

/// The layout of the lucky wheel. It binds its widgets to the `LuckySpin` and the `FortuneContent` of its parent.
class FortuneDialog : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);

private:
    void OnCreate() override;

    LuckySpin* luckySpin = nullptr;
    FortuneContent* fortuneContent = nullptr;
    engine::Object* circle = nullptr;
    engine::Object* circleSynchro = nullptr;
    engine::Button* spinBtn = nullptr;
    engine::Button* backBtn = nullptr;
    engine::Text* costText = nullptr;
    /// The spin button's pictures.
    const engine::Picture* btnActive = nullptr;
    const engine::Picture* btnInactive = nullptr;
    FortuneContent::Labels itemsFortune{};
};
