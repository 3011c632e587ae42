#pragma once

#include <functional>
#include <optional>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "missions/rewards/FortuneReward.h"

struct DailyGiftObj;
struct Mission;
struct MissionInfo;
namespace engine {
class Text;
}

/// The Reward dialog, through which all gold and gems are given. A caller prepares it with `InitReward` and shows it,
/// in either order; the player takes the reward, or twice as much after an ad. From the preparing, and from every
/// showing, to the take, the reward is owed (`UnclaimedRewards`): a quit takes the amount that is shown.
class UITokenReward : public engine::Component {
public:
    /// Fires after every take. The dialog never clears it: callers remove their own handlers.
    engine::Event<> callback;

    static void Describe(engine::TypeInfo& type);

    /// Null until the dialogs are built.
    static UITokenReward* Instance();

    /// Each takes the amount and its currency as they are now, and replaces what was pending.
    void InitReward(const FortuneReward& prize);
    void InitReward(const DailyGiftObj& gift);
    void InitReward(const Mission& mission);
    void InitReward(const MissionInfo& mission);
    /// The gems for rating the game.
    void InitReward(int gem);

    /// Closes the dialog, pays `factor` times the pending reward if it is still owed, and calls the handlers.
    void Claim(int factor);
    void ClaimX2();
    /// For the back key: takes the amount that is shown, doubled or not.
    void ClaimShown();
    /// Above a factor of 1, shows an ad and then offers the doubled reward.
    void WatchAdsAndGetReward(int factor);
    /// Shows twice the pending amount.
    void ChangeReward();
    /// True shows the bar that offers the ad, false the one that follows it.
    void StatusBotBar(bool isStatus);
    /// `owner` has earned the prize that `prize` names, but it is yet to reach this dialog: should the app quit first,
    /// it is paid as its take here would pay it. The owner takes the debt back (`UnclaimedRewards::Take`) as it hands
    /// the prize to `InitReward`.
    static void OweUnseen(engine::Component& owner, std::function<FortuneReward()> prize);

private:
    /// The sources whose taking does more than pay.
    enum class Source { Plain, DailyGift, Rating };

    struct Pending {
        Source source;
        TypeFortuneReward kind;
        int amount;
    };

    void OnCreate() override;
    void InitUI();
    void Prepare(const Pending& pending);
    void Owe();
    void Celebrate();
    static void Pay(const Pending& pending, int factor);

    engine::Text* lblTokenReward = nullptr;
    engine::Object* gemImg = nullptr;
    engine::Object* goldImg = nullptr;
    engine::Object* botBar = nullptr;
    engine::Object* botBarBeforeReward = nullptr;
    engine::Object* lightObject = nullptr;
    std::optional<Pending> m_pending;
};
