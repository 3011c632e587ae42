/*
 * Moves the horde between its plain form and the bonus forms. OnGainBonus sets the time, and for a
 * new form has the old controller cleared and the new one build as many members at the same place.
 * CountDown uses the time up and calls OnEndBonus, which returns through OnGainBonus with None.
 * Abandon switches back without building anything. Levels are served from a cache, so ReadLevels
 * has to run before they are used and UpdateBonusLevel after a purchase.
 */
#include "run/forms/FormSwitcher.h"

#include "engine/scene/Fields.h"
#include "foundation/core/LoggerUtils.h"
#include "foundation/util/EnumName.h"
#include "missions/targets/MissionTargetManager.h"
#include "run/BirdPerks.h"
#include "run/Gameplay.h"
#include "run/PlayerRecord.h"
#include "run/forms/TransformShow.h"
#include "run/horde/BaseController.h"
#include "run/horde/BasePlayerObject.h"
#include "run/level/LevelStreamer.h"
#include "run/level/ObjectPlacer.h"
#include "run/level/RunTutorial.h"

using namespace engine;

namespace {

constexpr int UPGRADES_PER_FORM = 4;
constexpr int TUTORIAL_LEVEL = 2;

constexpr float BASE_SECONDS = 15;
constexpr float TUTORIAL_SECONDS = 20;
constexpr float SECONDS_PER_UPGRADE = 5;
constexpr float STARTER_ITEM_SECONDS = 10;
/// The upgrade that lengthens the starter item's extra time.
constexpr int STARTER_ITEM_UPGRADE = 44;

struct Form {
    BonusType type;
    std::string_view controller;
    /// The levels that make it last longer; 0 fills the list.
    std::array<int, 2> longerAt{};
};

constexpr std::array FORMS{
    Form{BonusType::None, "ZombieController"},        Form{BonusType::Wavelorn, "WavelornController", {1, 2}},
    Form{BonusType::Ninja, "NinjaController", {3}},   Form{BonusType::GiantZ, "GiantZController", {3}},
    Form{BonusType::Dragon, "DragonController", {2}}, Form{BonusType::Quarterback, "QuarterbackController", {1}},
    Form{BonusType::Balloons, "BalloonController"},   Form{BonusType::GoldZ, "GoldZController", {3}},
    Form{BonusType::RiderZ, "RiderZController"},
};

/// Only the upgrades before the first gap count.
int LevelOfRow(int row) {
    // Each row is four consecutive upgrades. Row 2 covers entries 8 to 11; bought, bought,
    // missing, bought gives level 1, none bought gives -1, and all four give 3.
    const auto first = Player().boughtSkillUpgrades().begin() + row * UPGRADES_PER_FORM;
    return static_cast<int>(std::find(first, first + UPGRADES_PER_FORM, false) - first) - 1;
}

void StopCountingForForm() {
    MissionTargetManager& missions = *MissionTargetManager::Instance();
    missions.isGetMonsterBonus = false;
    missions.isColCoinBonus = false;
    missions.isOnBonus = false;
}

}  // namespace

void FormSwitcher::Describe(TypeInfo& type) {
    RunPart::Describe(type);
    type.Field("controllers", &FormSwitcher::controllers);
}

void FormSwitcher::OnCreate() {
    for (const Form& form : FORMS) {
        // A form that is not in FORMS keeps its null entry, which is how HasController tells that
        // it cannot be played.
        m_allControllers[static_cast<size_t>(form.type)] = &controllers->At<BaseController>(form.controller);
    }
}

BaseController* FormSwitcher::ControllerOf(BonusType form) const {
    return IsForm(form) ? m_allControllers[static_cast<size_t>(form)] : nullptr;
}

void FormSwitcher::OnGainBonus(BonusType bonusType) {
    if (bonusType == BonusType::Random) bonusType = BonusType::Balloons;
    const bool isPlain = bonusType == BonusType::None;
    if (isPlain) {
        MissionTargetManager::Instance()->isOnBonus = false;
        Parts().placer.RestartDropClock();
    }
    // Controller() dereferences the current form's entry unchecked, so a form without a controller
    // must be turned away before it can become current.
    if (!HasController(bonusType)) return LoggerUtils::LogWarningFormat("Not handle bonus {0} yes!", bonusType);

    Run().bonusCheckMission = bonusType;
    // The tutorial is told of the form only in tutorial mode, and its answer decides whether the
    // fixed 20 seconds replace the time by level. The extra seconds are added in both cases.
    const bool isLesson = Run().m_bTutorialMode && Parts().tutorial.OnFormStarted();
    m_bonusDuration = (isLesson ? TUTORIAL_SECONDS : SecondsByLevel(bonusType)) + ExtraSeconds();
    if (!isPlain) {
        Run().isEndBonus = false;
        Parts().show.Announce(bonusType);
    }

    // Picking up the running form again stops here: the time is full again and the name pops up,
    // but the horde is not rebuilt and no banner appears.
    if (bonusType == m_currentBonusType) return;
    HandOver(bonusType);
    if (!isPlain) Parts().show.Begin(bonusType);
}

float FormSwitcher::SecondsByLevel(BonusType form) const {
    const auto isReached = [&](int level) { return level > 0 && GetBonusLevel(form) >= level; };
    // The search cannot miss, because OnGainBonus has already refused forms without a controller,
    // and only those in FORMS have one. Wavelorn gets 15 seconds while locked or at level 0, 20 at
    // level 1 and 25 from level 2.
    const auto upgrades = std::ranges::count_if(std::ranges::find(FORMS, form, &Form::type)->longerAt, isReached);
    return BASE_SECONDS + SECONDS_PER_UPGRADE * static_cast<float>(upgrades);
}

float FormSwitcher::ExtraSeconds() const {
    auto seconds = static_cast<float>(BirdPerks::FormSeconds());
    if (Run().IsStarterItemMarked(ConsumeType::Bonus10Seconds)) {
        seconds += STARTER_ITEM_SECONDS;
        // The upgrade counts only while the item itself is marked; together they add 15 seconds.
        if (Player().boughtSkillUpgrades()[STARTER_ITEM_UPGRADE]) seconds += SECONDS_PER_UPGRADE;
    }
    return seconds;
}

// Place and count are read first because the switch empties the old controller. With no head to go
// by, the new horde starts at the run's `mapWeight` and height 0.
void FormSwitcher::HandOver(BonusType form) {
    const BasePlayerObject* head = Controller().GetHeadZombie();
    const Vec2 mapPos = head ? head->mapPos() : Vec2{Run().mapWeight(), 0};
    const int members = Controller().CountZombie();
    SwitchController(form);
    Controller().Setup(members, mapPos);
}

// Controller() follows m_currentBonusType, so the calls before the assignment reach the old
// controller and the one after it reaches the new.
void FormSwitcher::SwitchController(BonusType form) {
    Controller().Owner().SetActive(false);
    Controller().Clear();
    m_currentBonusType = form;
    Controller().Owner().SetActive(true);
}

void FormSwitcher::OnEndBonus() {
    if (Run().m_bTutorialMode) Parts().tutorial.OnFormEnded();
    Run().isEndBonus = true;
    Run().bonusCheckMission = BonusType::None;
    StopCountingForForm();
    if (!Run().m_bTutorialMode) Parts().streamer.MakeSafeNextArea();
    OnGainBonus(BonusType::None);
}

void FormSwitcher::CountDown(float dt) {
    // The plain horde is given a duration too, but it never runs out.
    if (m_currentBonusType == BonusType::None) return;
    m_bonusDuration -= dt;
    if (m_bonusDuration <= 0) OnEndBonus();
}

void FormSwitcher::Abandon() {
    Parts().show.Cancel();
    m_bonusDuration = -1;
    hasCreateTransfrom = false;
    // When the plain horde is already current, its members stay.
    if (m_currentBonusType == BonusType::None) return;
    SwitchController(BonusType::None);
    StopCountingForForm();
}

void FormSwitcher::ReadLevels() {
    for (int row = 0; row < BONUS_TYPE_COUNT; ++row) m_bonusLevels[row] = LevelOfRow(row);
}

void FormSwitcher::UpdateBonusLevel(int bonusIdx) {
    const int row = bonusIdx / UPGRADES_PER_FORM;
    if (!IsForm(BonusType{row})) return;
    const int before = std::exchange(m_bonusLevels[row], LevelOfRow(row));
    // An upgrade bought beyond a gap leaves the level as it was, so nothing is rebuilt.
    if (BonusType{row} == BonusType::None && m_bonusLevels[row] != before) Run().CreateInitZombie();
}

int FormSwitcher::GetBonusLevel(BonusType bonusType) const {
    // At level 2 Wavelorn has both of its longer times, while Ninja, which needs 3, has none.
    return Run().m_bTutorialMode ? TUTORIAL_LEVEL : BoughtLevel(bonusType);
}

std::vector<BonusType> FormSwitcher::UnlockedForms() const {
    std::vector<BonusType> forms;
    for (int row = 0; row < BONUS_TYPE_COUNT; ++row) {
        if (m_bonusLevels[row] >= 0) forms.push_back(BonusType{row});
    }
    return forms;
}

bool FormSwitcher::IsInMissionWithTransform() {
    const BonusType form = MissionTargetManager::Instance()->CurrentMissionTarget()->bonusType;
    return form != BonusType::None && form != BonusType::Count;
}
