#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Button;
struct Picture;
}  // namespace engine

class UIBuffLayout;

/// The menu's panel for choosing which starter items to take into the run. It is filled each time that its view is
/// shown, and is seen only while the player has some.
class UIBuff : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);

    /// Uses one of each selected item and starts the run.
    void EnterGameWithBuff();
    /// The panel needs no setting up beyond `ShowStock`.
    void InitBUff() {}
    /// Shows what the player has, with nothing selected.
    void ShowStock();

private:
    void OnCreate() override;

    std::vector<UIBuffLayout*> layoutList;
    /// By ConsumeType.
    std::vector<const engine::Picture*> buffSprites;
    UIBuffLayout* activeBuffLayout = nullptr;
    engine::Button* btnPlay = nullptr;
    engine::Object* thisObject = nullptr;
};
