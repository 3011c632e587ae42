/*
 * Pours a run's waiting brains into a grid of discs and trades each full grid for a scratch card.
 * Show builds the grid once and calls SetupGainEffect, which animates the discs and hands over to
 * FinishPour. A full grid leads to CollectTiket, whose card calls SetupGainEffect again on
 * closing, and this repeats until the remainder no longer fills the grid. Only then does
 * m_doneGain become true.
 */
#include "shop/market/BrainCollection.h"

#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "foundation/sprites/SpriteResourceManager.h"
#include "run/PlayerRecord.h"
#include "shop/market/MainMenu.h"

using namespace engine;

namespace {

constexpr int SIDE = 10;
constexpr int PLACES = SIDE * SIDE;
constexpr float PAUSE_SECONDS = 1;
constexpr float SECONDS_PER_BRAIN = 0.1F;
constexpr float LONGEST_POUR = 1.5F;

int& WaitingBrains() {
    return LocalPlayerProfile::Instance()->gameResultData().BrainCollected;
}

}  // namespace

void BrainCollection::Describe(TypeInfo& type) {
    MenuScreen::Describe(type);
    using Self = BrainCollection;
    type.Field("m_gridRect", &Self::m_gridRect).Field("m_brainLook", &Self::m_brainLook);
}

void BrainCollection::Show() {
    Open();
    m_doneGain = false;
    if (m_brainSlots.empty()) BuildGrid();
    SetupGainEffect();
}

void BrainCollection::BuildGrid() {
    m_gridRect->Add<Layout>().columns = SIDE;
    // Rounded down so that ten cells never exceed the grid: a width of 655 gives cells of 65,
    // which take up 650.
    const Vec2 cellSize = glm::floor(m_gridRect->LocalRect().Size() / static_cast<float>(SIDE));
    for (int i = 0; i < PLACES; ++i) {
        Object& cell = Object::Create("cell", m_gridRect);
        cell.size = cellSize;
        auto& disc = cell.Add<Image>();
        disc.picture = SpriteResourceManager::GetSprite("circle");
        if (m_brainLook) m_brainLook->Instantiate(&cell);
        m_brainSlots.push_back(&disc);
    }
}

// The cells themselves stay on, or the layout would close their gaps.
void BrainCollection::ShowPlaces(int count) {
    for (int i = 0; i < PLACES; ++i) {
        m_brainSlots[i]->SetEnabled(i < count);
        for (Object* look : m_brainSlots[i]->Owner().Children()) look->SetActive(i < count);
    }
}

void BrainCollection::SetupGainEffect() {
    const int held = Player().brain();
    ShowPlaces(held);
    // A grid that is already full goes on even with nothing waiting, because its card is still
    // due.
    if (WaitingBrains() <= 0 && held != PLACES) {
        m_doneGain = true;
        return;
    }
    // With 70 held and 50 waiting, the sum of 120 wins a card: 30 are poured and 20 stay for the
    // next round. With 20 waiting, all 20 are poured and no card is won.
    const bool winsTicket = WaitingBrains() + held >= PLACES;
    const int poured = winsTicket ? PLACES - held : WaitingBrains();
    if (poured <= 0) {
        Tween::Delay(this, PAUSE_SECONDS, [this] { CollectTiket(); });
        return;
    }
    // Five brains take 0.6 seconds; from 14 upwards the time stays at 1.5.
    const float seconds = std::min(SECONDS_PER_BRAIN * static_cast<float>(poured + 1), LONGEST_POUR);
    const auto fill = [this, held](float value) { ShowPlaces(held + static_cast<int>(value) + 1); };
    // Ends half a step short because fill cuts off the fraction and adds one. For 3 brains the
    // value stops at 2.5, which shows held + 3; a final value of 3 would show one too many.
    Tween::Value(this, 0, static_cast<float>(poured) - 0.5F, seconds, fill)
        .SetEase(Ease::Linear)
        .SetDelay(PAUSE_SECONDS)
        .OnComplete([this, poured, winsTicket] { FinishPour(poured, winsTicket); });
}

void BrainCollection::FinishPour(int poured, bool winsTicket) {
    if (!winsTicket) {
        Player().SetBrain(Player().brain() + poured);
        m_doneGain = true;
        return;
    }
    Tween::Delay(this, PAUSE_SECONDS, [this, poured] {
        // Takes off only what went into the grid, so the round after the card pours the rest.
        WaitingBrains() -= poured;
        CollectTiket();
    });
}

void BrainCollection::CollectTiket() {
    // Emptied before the card opens, so that the next round starts from zero held.
    Player().SetBrain(0);
    MainMenu::Instance()->OnShowScratchCard([this] { SetupGainEffect(); });
}
