#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

/// The card of one upgrade. A slot is the upgrade's row in the table and the index of its saved flag.
class MarketUpgradeEntry : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);
    /// Never for the first of a group, which only the game's shop sells, nor for one whose price is negative.
    static bool IsOnOffer(int slot);

    engine::Button& button() const { return *m_button; }
    void SetInfo(int slot);

private:
    engine::Image* m_iconImage = nullptr;
    engine::Text* m_nameText = nullptr;
    engine::Object* m_lockLayer = nullptr;
    engine::Text* m_potionRequiteText = nullptr;
    engine::Button* m_button = nullptr;
};

/// A row of cards: the upgrades of one form, each of which needs the one before.
class MarketUpgradeGroup : public engine::Component {
public:
    static constexpr int SIZE = 4;

    std::vector<MarketUpgradeEntry*> m_upgradeEntries;

    static void Describe(engine::TypeInfo& type);
};
