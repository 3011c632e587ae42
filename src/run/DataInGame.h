#pragma once

#include "engine/core/Event.h"
#include "foundation/core/Singleton.h"

namespace engine {
class Button;
class Text;
class UIElement;
}  // namespace engine

class UIBonusEffectPanelController;
class UILeaderBoardScrollViewAdapter;
class UIShop;

/// Carries the widgets that the run writes to from the loading scene, which builds them, to the main scene. They are on
/// the menus' canvas and last as long as the game.
class DataInGame : public Singleton<DataInGame> {
public:
    engine::Text* zombieCountText = nullptr;
    engine::Text* brainCollectedText = nullptr;
    engine::Text* goldCollectedText = nullptr;
    UIBonusEffectPanelController* uIBonusEffect_Landscape = nullptr;
    UIBonusEffectPanelController* uIBonusEffect_Portrait = nullptr;
    engine::Object* tutorialLanscape = nullptr;
    engine::Object* tutorialPortrait = nullptr;
    engine::Object* warningIcon = nullptr;
    UIShop* uiShop = nullptr;
    engine::Text* txtHighScore = nullptr;
    engine::Object* btnPause = nullptr;
    engine::UIElement* panelOverlay = nullptr;
    engine::Button* btnLeaderBoard = nullptr;
    UILeaderBoardScrollViewAdapter* scvLeaderBoard = nullptr;
    engine::UIElement* uIInGame = nullptr;

    /// Finds them, once every view and dialog is built; throws when one is missing. `callback` is never called.
    void Init(const engine::Action& callback = {});
};
