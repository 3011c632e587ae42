/*
 * Holds the player's statistics in memory, feeds them from reported actions and moves them to and
 * from the save file. Load must come first: it replaces the whole record and unlocks Save. After
 * that TriggerAction passes each accepted action to the day's and the run's counters, if they are
 * switched on, and to the lifetime totals. Reading undoes writing in reverse order, decrypting
 * first and then converting to JSON, so encode, encodePassword and format must be the same for
 * both.
 */
#include "foundation/statistics/LocalStatisticsTracker.h"

#include "engine/App.h"
#include "engine/core/Cipher.h"
#include "engine/core/Settings.h"
#include "engine/scene/Fields.h"
#include "engine/storage/SaveFiles.h"
#include "foundation/util/UtilityHandler.h"

namespace {

constexpr int FIRST_LAUNCH_TO_ASK_FOR_REMINDERS = 3;
constexpr size_t USER_ID_DIGITS = 10;

// Guards the std::get calls further on, which throw when the variant holds another type. An action
// whose value is newly read in CountForLifetime or TriggerAction needs a case here as well.
bool HasNeededValue(CollectAction action, const LocalStatisticsTracker::ActionValue& value) {
    switch (action) {
        using enum CollectAction;
        case SHOP_BUY_HAT_USING_COIN:
        case SHOP_BUY_HAT_USING_TOKEN:
        case SHOP_BUY_THEME: return std::holds_alternative<int>(value);
        case PLAYER_PLAY_GAME: return std::holds_alternative<engine::DateTime>(value);
        case RUN_6S: return std::holds_alternative<RunningZombie>(value);
        default: return true;
    }
}

}  // namespace

void LocalStatisticsTracker::Describe(engine::TypeInfo& type) {
    Component::Describe(type);
    type.Field("identifier", &LocalStatisticsTracker::identifier)
        .Field("savePath", &LocalStatisticsTracker::savePath)
        .Field("encode", &LocalStatisticsTracker::encode)
        .Field("encodePassword", &LocalStatisticsTracker::encodePassword)
        .Field("loadOnStart", &LocalStatisticsTracker::loadOnStart)
        .Choice("format", &LocalStatisticsTracker::format, {"XML", "JSON", "Binary"});
}

void LocalStatisticsTracker::OnCreate() {
    if (encodePassword.empty()) encodePassword = engine::Settings::Text("saveGamePassword");
    // The game can ask for a save from here on, even before Load has run; the flag test in Save
    // covers that time.
    engine::App::Current().onSave.Add(this, &LocalStatisticsTracker::Save);
}

void LocalStatisticsTracker::Load(const engine::Action& requestNotification) {
    trackingData = ReadFile();
    // Set before the day check, because a daily reset saves the statistics and Save returns at
    // once while this is false.
    m_bLoaded = true;
    trackingData.dialyMissionData.CheckNewDayAndReset();
    LoggerUtils::Log(trackingData.PrintData());
    sessionData = {};

    // The new count is only in memory until the next Save. Launches 1 and 2 ask for nothing;
    // launch 3 and each later one call the request if there is one.
    const int launch = ++trackingData.playerData.numberOfPlayTime;
    if (launch >= FIRST_LAUNCH_TO_ASK_FOR_REMINDERS && requestNotification) requestNotification();
    // A file that was absent or unreadable also leads here, since ReadFile then returns a new
    // record whose count goes from 0 to 1.
    if (launch == 1) CreateIdentity();
    isCollectingDialyMissionData = true;
}

std::string LocalStatisticsTracker::FileName() const {
    return (std::filesystem::path(savePath) / identifier).string();
}

TrackingData LocalStatisticsTracker::ReadFile() const {
    const std::optional<std::string> file = engine::SaveFiles::Read(FileName());
    if (!file) return {};
    // A failed decryption becomes empty content and goes through the same parsing as a damaged
    // file.
    const std::string content = encode ? engine::Decrypt(*file, encodePassword).value_or("") : *file;
    std::optional<TrackingData> stored = JsonRecord::Read<TrackingData>(SaveGameToJson(content, format));
    if (!stored) {
        // Keeps the bytes as they were read, still encrypted if they were, rather than the decoded
        // content.
        engine::SaveFiles::KeepAsBad(FileName(), *file);
        return {};
    }
    // Has to happen before the record is used, since the counters index their lists without
    // checking the length.
    stored->Repair();
    return *stored;
}

void LocalStatisticsTracker::CreateIdentity() {
    PlayerData& player = trackingData.playerData;
    // Cuts a longer number to its first ten digits, so 123456789012 would give "1234567890"; a
    // shorter one would stay short.
    player.userID = std::to_string(UtilityHandler::GenerateUserId()).substr(0, USER_ID_DIGITS);
    player.userName = "Player" + player.userID;
    player.userRank = 0;
    player.maxScore = 0;
    // Written at once, so that the next launch finds this id instead of making another.
    Save();
}

void LocalStatisticsTracker::Save() {
    // Without this, a save requested before loading would overwrite the player's file with a blank
    // record.
    if (!m_bLoaded) return;
    const std::string content = JsonToSaveGame(JsonRecord::Write(trackingData), format);
    engine::SaveFiles::Write(FileName(), encode ? engine::Encrypt(content, encodePassword) : content);
    LoggerUtils::Log(trackingData.PrintData());
}

void LocalStatisticsTracker::TriggerAction(COLLECT_ACTION action, const ActionValue& paramValue, BonusType actor) {
    if (!IsForm(actor) || !HasNeededValue(action, paramValue)) return;
    // The switch holds back only the day's and the run's counters; the lifetime totals and the
    // list of running zombies go on.
    if (isCollectingDialyMissionData) {
        trackingData.dialyMissionData.TriggerActionByActor(action, actor);
        sessionData.TriggerActionByActor(action, actor);
    }
    if (action == COLLECT_ACTION::RUN_6S) sessionData.AddRunningZombie(std::get<RunningZombie>(paramValue));
    CountForLifetime(action, paramValue, actor);
}

void LocalStatisticsTracker::CountForLifetime(COLLECT_ACTION action, const ActionValue& value, BonusType actor) {
    IngameData& runs = trackingData.ingameData;
    ShopData& shop = trackingData.shopData;
    // Adds one item and its price: a hat bought for 500 coins raises numberOfBoughtHat by 1 and
    // amountConsumeGold by 500. The int is certain to be there, as HasNeededValue has already
    // tested it.
    const auto countPurchase = [&value](int& bought, int& spent) {
        ++bought;
        spent += std::get<int>(value);
    };
    switch (action) {
        using enum CollectAction;
        case INGAME_EAT_HUMAN: ++runs.numberOfHumanCollect; break;
        case INGAME_FLIP_VEHICLE:
        case INGAME_FLIP_CAR:
        case INGAME_FLIP_BUS:
        // The four vehicle kinds share one lifetime total, while FormCounters keeps them apart.
        case INGAME_FLIP_TANK: ++runs.numberOfVehicleDestroy; break;
        case INGAME_COLLECT_BONUS:
            ++runs.numberOfBonusCollect;
            ++runs.numberApperBonusTime[static_cast<size_t>(actor)];
            break;
        case INGAME_COLLECT_COIN: ++runs.numberOfCoinsCollect; break;
        case INGAME_REBORN: ++runs.numberOfReviveTime; break;
        case SHOP_BUY_HAT_USING_COIN: countPurchase(shop.numberOfBoughtHat, shop.amountConsumeGold); break;
        case SHOP_BUY_HAT_USING_TOKEN: countPurchase(shop.numberOfBoughtHat, shop.amountConsumeToken); break;
        case SHOP_BUY_THEME: countPurchase(shop.numberOfBoughtTheme, shop.amountConsumeToken); break;
        // Raises the number of hats but no amount spent, as there is no price.
        case SHOP_BUY_HAT_USING_ADS: ++shop.numberOfBoughtHat; break;
        case SHOP_EQUIP_HAT: ++shop.numberOfEquippedHat; break;
        case SHOP_UNEQUIP_HAT: --shop.numberOfEquippedHat; break;
        case SHOP_UPGRADE_MONSTER: ++shop.numberOfBoughtUpgarade; break;
        case AD_WATCH_INTERSIAL: ++trackingData.adsData.watchIntersialAdsTime; break;
        case AD_WATCH_REWARD: ++trackingData.adsData.watchRewardAdsTime; break;
        case AD_FINISH_REWARD: ++trackingData.adsData.finishRewardAdsTime; break;
        case LUCKY_SPIN_WHEEL: ++trackingData.luckySpinData.numberOfSpinTime; break;
        case PLAYER_PLAY_GAME: trackingData.playerData.lastPlayTime = std::get<engine::DateTime>(value); break;
        default: break;
    }
}
