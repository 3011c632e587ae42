#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class UIBtnVolumn;

/// The pause menu: the mission target's progress, the two sound switches, and the ways out of the run and back into it.
class IGMDialog : public engine::Component {
public:
    /// Set by the mission target manager.
    engine::Image* iconMission = nullptr;

    static void Describe(engine::TypeInfo& type);

    /// Brings the switches and the progress up to date.
    void Refresh();
    void ShowMissionProgress();
    void HandleBtnMenu();
    void HandleBtnResume();

private:
    void OnCreate() override;

    std::vector<UIBtnVolumn*> toggles;
    engine::Image* progressMission = nullptr;
    engine::Text* target1 = nullptr;
    engine::Text* target2 = nullptr;
    engine::Text* target3 = nullptr;
    engine::Text* detailMission = nullptr;
};
