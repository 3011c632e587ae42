#pragma once

#include <array>
#include <vector>

#include "foundation/defines/GameEnums.h"
#include "run/RunParts.h"

class BaseController;

/// Keeps a controller for each form of the horde, hands the horde from one to the next, and times the bonus forms.
class FormSwitcher : public RunPart {
public:
    BonusType m_currentBonusType = BonusType::None;
    /// Seconds of the present form that are left.
    float m_bonusDuration = -1;
    /// Cleared between runs. The drops go by their clock, so nothing sets it.
    bool hasCreateTransfrom = false;

    static void Describe(engine::TypeInfo& type);

    BaseController& Controller() const { return *ControllerOf(m_currentBonusType); }
    bool HasController(BonusType form) const { return ControllerOf(form) != nullptr; }

    /// Starts a form, or returns to the plain horde for None. The form that is running only gets its full time again.
    void OnGainBonus(BonusType bonusType);
    /// Makes the road safe and returns to the plain horde.
    void OnEndBonus();
    void CountDown(float dt);
    /// Drops a running form with its members and its show. The plain horde does not get them.
    void Abandon();

    /// Reads every form's level from the player's upgrades.
    void ReadLevels();
    /// Reads the level that this upgrade belongs to, and rebuilds the menu's horde when that has changed.
    void UpdateBonusLevel(int bonusIdx);
    /// From -1 (locked) to 3.
    int BoughtLevel(BonusType form) const { return m_bonusLevels.at(static_cast<size_t>(form)); }
    /// The same, but 2 in the tutorial.
    int GetBonusLevel(BonusType bonusType) const;
    /// Those whose first upgrade is bought, in their order; None is among them once the plain horde is upgraded.
    std::vector<BonusType> UnlockedForms() const;
    static bool IsInMissionWithTransform();

private:
    void OnCreate() override;
    BaseController* ControllerOf(BonusType form) const;
    float SecondsByLevel(BonusType form) const;
    float ExtraSeconds() const;
    void HandOver(BonusType form);
    /// Ends the present controller's turn and makes this form's the current one, still without members.
    void SwitchController(BonusType form);

    /// The parent of the controllers' objects.
    engine::Object* controllers = nullptr;
    std::array<BaseController*, BONUS_TYPE_COUNT> m_allControllers{};
    std::array<int, BONUS_TYPE_COUNT> m_bonusLevels{};
};
