#pragma once

#include <vector>

#include "missions/tutorials/FSMSystem.h"

class TutorialStep;
struct PlayerData;

/// A guided tour of the menus. Its children are its steps, in order; it starts at the first whenever it is switched on.
class TutorialDialog : public FSMSystem {
public:
    /// Switches that step's object on and the others off.
    void ShowOnly(const TutorialStep& step) const;
    /// Enters the step after this one; after the last, notes that the tutorial is done and closes it.
    void GoOnFrom(TutorialStep& step);

protected:
    virtual void MarkDone(PlayerData& player) const = 0;

private:
    void OnSystemOnAwake() override;
    void OnSystemOnEnable() override;

    std::vector<TutorialStep*> m_steps;
};
