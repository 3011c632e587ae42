#pragma once

#include <vector>

#include "shell/title/MenuScreen.h"

namespace engine {
class Image;
class Template;
}  // namespace engine

/// The grid that a run's brains are poured into. Each time that it fills, the player gets a scratch card.
class BrainCollection : public MenuScreen<> {
public:
    static void Describe(engine::TypeInfo& type);

    void Show();
    /// All the brains of this showing are in the grid, and all the cards that they won have been closed.
    bool wasDoneGain() const { return m_doneGain; }
    /// Pours the waiting brains, as far as the grid has room.
    void SetupGainEffect();
    /// Empties the grid for a card; closing that pours the rest.
    void CollectTiket();

private:
    void BuildGrid();
    void ShowPlaces(int count);
    void FinishPour(int poured, bool winsTicket);

    engine::Object* m_gridRect = nullptr;
    /// What lies on each place's disc; may be null.
    const engine::Template* m_brainLook = nullptr;
    std::vector<engine::Image*> m_brainSlots;
    bool m_doneGain = false;
};
