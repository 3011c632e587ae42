/*
 * Starts the services, tables and pools and shows the progress on the loading screen. Two routines
 * share loadingProgress: CountStages adds points for each stage that is done, up to 90, and
 * LoadMainGame sets 100 once the main scene is ready to be shown. Both then let the bar and the
 * zombie move to the new share and wait until they arrive. StartLoadingToGame has to run before
 * Update writes its first dots, because InitUI fetches the texts they go into.
 */
#include "shell/boot/UILoading.h"

#include "ads/AdsManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/EffectPool.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/routines/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/config/DataConfigMrg.h"
#include "foundation/player/LocalPlayerProfile.h"
#include "foundation/pools/GameObjectPreloader.h"
#include "foundation/statistics/LocalStatisticsTracker.h"
#include "platform/Device.h"
#include "services/PushNotificationManager.h"
#include "services/analytics/FirebaseManager.h"
#include "services/analytics/TrackingManager.h"
#include "services/leaderboard/QuennelLeaderBoardServices.h"
#include "shell/audio/SimpleSoundManager.h"
#include "shell/dialogs/DialogManager.h"

using namespace engine;

namespace {

constexpr int ALL_POINTS = 100;
/// What the stages add up to; the rest comes with the main scene.
constexpr int STAGED_POINTS = 90;
constexpr float MOVE_SECONDS = 1;
constexpr int AD_PATIENCE_SECONDS = 20;
constexpr int FRAMES_PER_DOT = 31;
constexpr int MAX_DOTS = 3;
constexpr int COPIES_PER_EFFECT = 2;

// One condition that CountStages polls, with the points it adds when it first holds.
struct LoadingStage {
    int points;
    std::function<bool()> isDone;
    std::string_view logLine;
    bool counted = false;
};

}  // namespace

void UILoading::Describe(TypeInfo& type) {
    Component::Describe(type);
    using Self = UILoading;
    type.Field("zombieObject", &Self::zombieObject).Field("monster", &Self::monster);
    type.Field("Pos0ZombieObject", &Self::Pos0ZombieObject).Field("Pos100ZombieObject", &Self::Pos100ZombieObject);
}

void UILoading::OnCreate() {
    RecordInstance();
    // Before anything of the start-up writes its first line, the Firebase check's included.
    Log::SetEnabled(Settings::Flag("isShowLog"));
    FirebaseManager::Instance()->InitializeFirebase();
}

void UILoading::StartLoadingToGame() {
    InitUI();
    AdsManager::Instance()->InitAds();
    QuennelLeaderBoardServices::Instance()->Init();
    leaderBoardInitDone = true;
    TrackingManager::Instance()->InitTracking();
    LocalStatisticsTracker::Instance()->Load([] { PushNotificationManager::Instance()->RequestNotification(); });
    fbTrackingInitDone = true;
    GameObjectPreloader::Fetch();
    LocalPlayerProfile::Instance();
    portrail.progressBar->fillAmount = 0;
    landscape.progressBar->fillAmount = 0;
    f_Private_CheckWifi();
    // Taken before CountStages starts, since the patience with the ads is measured from here.
    m_timeCheckLoading = DateTime::UtcNow();
    DataConfigMrg::Instance();
    SimpleSoundManager::Instance()->LoadResources();
    for (const Template* effect : Template::InFolder("Effects")) {
        Shared<EffectPool>().Reserve(*effect, COPIES_PER_EFFECT);
    }
    StartRoutine(CountStages());
}

void UILoading::InitUI() {
    const auto widgetsOf = [](const Object& layout) {
        return Widgets{&layout.At<Text>("lblPercent"), &layout.At<Text>("textLoading"), &layout.At<Image>("bar")};
    };
    portrail = widgetsOf(Owner().At("portrait"));
    landscape = widgetsOf(Owner().At("landscape"));
    zombieObject->SetLocalPosition(Pos0ZombieObject->LocalPosition());
    monster->Play("Monster1_Run");
}

void UILoading::f_Private_CheckWifi() {
    m_HasInternet = false;
    // An unreachable network counts as a finished check without internet, so the ad stage is due
    // at once. Otherwise the check stays open until the probe answers.
    m_HasCheckNetworkDone = !platform::Device::IsInternetReachable();
    if (m_HasCheckNetworkDone) return;
    // The answer may come after this screen is gone, hence the weak reference.
    platform::Device::ProbeInternet([self = Weak<UILoading>(this)](bool reached) {
        if (!self) return;
        self->m_HasCheckNetworkDone = true;
        self->m_HasInternet = reached;
    });
}

bool UILoading::IsAdStageDue() const {
    // Three things end the wait: an ad is ready, the check has found no internet, or the patience
    // has run out. While the probe is unanswered, no internet is not yet assumed.
    return AdsManager::Instance()->IsRewardAdAvailable() || (m_HasCheckNetworkDone && !m_HasInternet) ||
           (DateTime::UtcNow() - m_timeCheckLoading).Seconds() > AD_PATIENCE_SECONDS;
}

Routine UILoading::CountStages() {
    // The points must add up to STAGED_POINTS: 20 + 20 + 20 + 10 + 20 = 90. With less, the loop
    // below would not end by itself. The third stage waits for nothing and is counted in the first
    // pass.
    std::array<LoadingStage, 5> stages{{
        {20, GameObjectPreloader::AllObjectsLoaded, "************ Loading Object Done ************"},
        {20, [this] { return fbTrackingInitDone; }, "************ Tracking Init Done ************"},
        {20, [] { return true; }, ""},
        {10, [this] { return leaderBoardInitDone; }, "************ LeaderBoard INIT Done ************"},
        {20, [this] { return IsAdStageDue(); }, "************ ADS INIT Done ************"},
    }};
    do {
        for (LoadingStage& stage : stages) {
            // A stage that is not done is passed over, so a later one may be counted before it.
            if (stage.counted || !stage.isDone()) continue;
            if (!stage.logLine.empty()) LoggerUtils::Log(stage.logLine);
            stage.counted = true;
            // LoadMainGame may set 100 while this routine waits for a move; 100 + 10 would then
            // push the bar past its end.
            if (loadingProgress + stage.points > ALL_POINTS) continue;  // the final move has begun
            loadingProgress += stage.points;
            co_await AwaitSymbolMove();
        }
        // Gives the frame back even when no stage was due; without it such a pass would repeat at
        // once and block the game.
        co_await EndOfFrame{};
    } while (loadingProgress < STAGED_POINTS);
}

void UILoading::LoadGameScene() {
    StartRoutine(LoadMainGame());
}

Routine UILoading::LoadMainGame() {
    const auto load = Scenes::Load("MainGame_AfterLoad");
    // The scene is held back when it is loaded, so the loop below also ends at the progress HELD
    // and not only at isDone.
    load->allowActivation = false;
    while (!load->isDone && load->progress != SceneLoad::HELD) co_await EndOfFrame{};
    co_await Until{[] { return DataConfigMrg::Instance()->isFinishInit(); }};
    // This also ends CountStages, as 100 is not below 90: a stage that is still open, such as the
    // ads, does not hold up the game.
    loadingProgress = ALL_POINTS;
    co_await AwaitSymbolMove();
    DialogManager::Instance()->ShowDialog(DialogIndex::PanelBlack);
    // Gives the black panel a frame before the new scene is let in.
    co_await NextFrame{};
    OnCompleteLoadScene(*load);
}

void UILoading::OnCompleteLoadScene(SceneLoad& asyncLoad) {
    asyncLoad.allowActivation = true;
}

void UILoading::ZombieSymbolMove(Action cb) {
    // The cast comes before the division, which in whole numbers would give 0 for everything below
    // 100; 40 points give 0.4.
    const float share = static_cast<float>(loadingProgress) / ALL_POINTS;
    // Starts from where the bar stands, so it does not jump back. The figure is cut, not rounded:
    // 0.456 shows 45%.
    Tween::Value(this, portrail.progressBar->fillAmount, share, MOVE_SECONDS, [this](float value) {
        portrail.progressBar->fillAmount = value;
        portrail.progressText->text = fmt::format("{}%", static_cast<int>(value * ALL_POINTS));
    });
    // The zombie's place follows the same share: between -200 and 200, a share of 0.4 leads to
    // -40.
    const float x = Lerp(Pos0ZombieObject->LocalPosition().x, Pos100ZombieObject->LocalPosition().x, share);
    // Only x is moved and y is read again at each step. The callback hangs on this move alone,
    // which lasts as long as the bar's.
    Tween::Value(this, zombieObject->LocalPosition().x, x, MOVE_SECONDS, [this](float value) {
        zombieObject->SetLocalPosition({value, zombieObject->LocalPosition().y});
    }).OnComplete(std::move(cb));
}

Routine UILoading::AwaitSymbolMove() {
    // The flag is shared with the callback, so it still exists if the routine ends before the move
    // does.
    const auto arrived = std::make_shared<bool>(false);
    ZombieSymbolMove([arrived] { *arrived = true; });
    while (!*arrived) co_await EndOfFrame{};
}

void UILoading::Update() {
    // Thirty frames pass without a change; the 31st writes the text and starts the count again.
    if (++frameCount < FRAMES_PER_DOT) return;
    frameCount = 0;
    // The number of dots runs 1, 2, 3, 0 and round again.
    countDot = (countDot + 1) % (MAX_DOTS + 1);
    portrail.loadingText->text = "Now Loading" + std::string(countDot, '.');
    landscape.loadingText->text = portrail.loadingText->text;
}
