#pragma once

#include "engine/scene/Component.h"

class IngameView;
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

/// The dialog that shows all three thresholds of the current target and sells another.
class MissionInfoDialog : public engine::Component {
public:
    /// Null where the views are not built. The dialog itself has no use for it.
    IngameView* ingameView = nullptr;

    static void Describe(engine::TypeInfo& type);

    /// Fills the dialog from the current target.
    void Init();

private:
    void Start() override;

    engine::Button* btnBack = nullptr;
    engine::Text* detailContent = nullptr;
    engine::Text* target1 = nullptr;
    engine::Text* target2 = nullptr;
    engine::Text* target3 = nullptr;
    engine::Button* btnRefesh = nullptr;
    engine::Image* progress = nullptr;
    engine::Image* iconMission = nullptr;
};
