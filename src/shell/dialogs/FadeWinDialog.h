#pragma once

#include <array>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine
struct MissionInfo;

/// The mission-complete dialog, which closes a run that reached a star. It counts the stars, opens a chest into the
/// reward, and then leads back to the menu, crediting the run's gold on the way. A run is won from its award on, so a
/// quit from then until the gold is credited pays that gold too, and counts the win as the chest would.
class FadeWinDialog : public engine::Component {
public:
    /// The stars reached, 1 to 3.
    int currentTarget = 0;
    engine::Text* titleTarget = nullptr;
    /// The target that was played.
    MissionInfo* missionPass = nullptr;

    static void Describe(engine::TypeInfo& type);

    /// The run is over with a star of `passed`. Its reward is owed from now until the chest hands it to the Reward
    /// dialog, and the run's gold until it is credited, so that a quit before then pays them. The target is passed
    /// from now on too, though the menu replaces it only after the break.
    void Award(MissionInfo& passed);
    /// Pops the stars, then presents the chest.
    void RunAnim();
    /// Presses after the first are ignored.
    void OpenChest();
    /// Back to the look that it opens with.
    void ResetDialog();
    /// The ad break, then the gold and the menu. It runs when the reward has been claimed.
    void SwitchMainMenu();

private:
    void OnCreate() override { ResetDialog(); }
    void OnAppQuit() override {
        CreditRun();
        CountTowardsShopTutorials();
    }
    /// Once for each won run; it records the run first when the quit comes before the run's exit.
    void CreditRun();
    /// Once for each won run: each win brings the shop's tutorials nearer.
    void CountTowardsShopTutorials();
    void PopStarsFrom(int first);
    static void AnimStar(engine::Object& target, int indexStar, engine::Action callback);
    void PresentChest();
    engine::Routine TurnIntoReward();

    engine::Object* fade = nullptr;
    std::array<engine::Object*, 3> star{};
    engine::Object* goldChest = nullptr;
    engine::Object* oldChest = nullptr;
    engine::Object* openChest = nullptr;
    engine::Animator* chestGift = nullptr;
    engine::Animator* chestOldGift = nullptr;
    engine::RoutineHandle m_opening;
    bool m_resultIsDue = false;
    bool m_tutorialTurnIsDue = false;
};
