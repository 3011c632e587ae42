#pragma once

#include "missions/fortune/FortuneContent.h"

namespace engine {
struct Picture;
}

/// The layout of the lucky wheel. It binds its widgets to the `LuckySpin` and the `FortuneContent` of its parent.
class FortuneDialog : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);

private:
    void OnCreate() override;

    /// The spin button's pictures.
    const engine::Picture* btnActive = nullptr;
    const engine::Picture* btnInactive = nullptr;
    FortuneContent::Labels itemsFortune{};
};
