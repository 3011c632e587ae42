#pragma once

#include "shell/title/MenuScreen.h"

namespace engine {
class Animator;
class Sprite;
class Text;
}  // namespace engine

/// Offers an egg for gems. It stays open when none was bought.
class BuyEggPopup : public MenuScreen<> {
public:
    static void Describe(engine::TypeInfo& type);

    void Show() { Open(); }
    void OnBuy();
};

/// Hatches an egg, and names the bird in it.
class BreakEggPopup : public MenuScreen<> {
public:
    static void Describe(engine::TypeInfo& type);

    void Show(int eggIdx);

private:
    engine::Text* m_eggNameText = nullptr;
    engine::Animator* m_egg = nullptr;
    engine::Sprite* m_chick = nullptr;
};
