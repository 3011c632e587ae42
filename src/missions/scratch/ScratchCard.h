#pragma once

#include "engine/input/Input.h"
#include "foundation/config/ConfigRecords.h"
#include "shell/title/MenuScreen.h"

namespace engine {
class Text;
}  // namespace engine

class ScratchCover;

/// The older menu's lottery: two prizes under foil, each paid as soon as it has been rubbed clear.
class ScratchCard : public MenuScreen<> {
public:
    static void Describe(engine::TypeInfo& type);

    /// Shows a new card. `hideCB` runs when it is closed; it may be empty.
    void Init(engine::Action hideCB);
    /// A row of the prize table.
    static int RandomPrize();
    /// The row that a roll below the sum of the ratios gives. The first row has one chance more than its ratio, and the
    /// last one less.
    static int PrizeOfRoll(int roll);
    static void CollectLotte(const LotteInfo& lotteInfo);

    void OnScratchLeftBegin(const engine::Touch& touch) { BeginScratch(m_left, touch); }
    void OnScratchLeftDrag(const engine::Touch& touch) { Scratch(m_left, touch); }
    void OnScratchRightBegin(const engine::Touch& touch) { BeginScratch(m_right, touch); }
    void OnScratchRightDrag(const engine::Touch& touch) { Scratch(m_right, touch); }
    void Hide();
    /// Buys another card, which takes over the call on closing.
    void OnBuyButtonClicked();

private:
    struct Panel {
        engine::Text* prizeText = nullptr;
        /// Its parent is the balloon.
        engine::Text* prizeBalloon = nullptr;
        ScratchCover* mask = nullptr;
        LotteInfo prizeInfo;
        bool cleared = false;

        static void Describe(engine::TypeInfo& type);
    };

    void OnCreate() override;
    static void BeginScratch(Panel& panel, const engine::Touch& touch);
    void Scratch(Panel& panel, const engine::Touch& touch);
    void ShowWhatIsCleared();

    Panel m_left;
    Panel m_right;
    engine::Object* m_buyButton = nullptr;
    engine::Object* m_okButton = nullptr;
    engine::Action m_onHideCB;
};
