#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
struct Picture;
}  // namespace engine

/// A button that flips the music or the sound switch, and shows its state by an icon.
class UIBtnVolumn : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);

    /// Shows the saved switch, and applies it again.
    void UpdateBtn();
    void HandleSound();

private:
    void Apply(bool on);

    const engine::Picture* onMode = nullptr;
    const engine::Picture* offMode = nullptr;
    bool isBGM = false;
    engine::Image* avatar = nullptr;
};
