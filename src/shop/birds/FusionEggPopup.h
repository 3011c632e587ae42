#pragma once

#include <array>
#include <vector>

#include "shell/title/MenuScreen.h"

namespace engine {
class Text;
}  // namespace engine

class FusionEntry;

/// Lets the player pick a left and a right bird of one kind, and fuses them once that is confirmed.
class FusionEggPopup : public MenuScreen<> {
public:
    static void Describe(engine::TypeInfo& type);

    void Show();
    /// Back to nothing chosen.
    void OnCancel();
    void OnSelectBird(int birdId);
    void OnConfirm();
    /// Lists the birds that can be chosen next.
    void Reload();

private:
    static constexpr int NOT_CHOSEN = -1;

    engine::Object* m_contentHolder = nullptr;
    engine::Object* m_closeButton = nullptr;
    engine::Object* m_selectorLayer = nullptr;
    engine::Object* m_emptyLayer = nullptr;
    engine::Object* m_confirmingLayer = nullptr;
    std::vector<FusionEntry*> m_fusionEntries;
    /// Marks the left side, and is mirrored to mark the right.
    engine::Object* m_sideTF = nullptr;
    /// Left and right; each has a child "icon" for the bird's picture.
    std::array<engine::Object*, 2> m_selectedLayers{};
    std::array<engine::Text*, 2> m_selectedNames{};
    int m_leftBirdId = NOT_CHOSEN;
    int m_rightBirdId = NOT_CHOSEN;
};
