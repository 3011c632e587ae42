// What the run controller passes on to its parts.

#include "engine/ui/UIElement.h"
#include "foundation/defines/GameDefines.h"
#include "run/BirdPerks.h"
#include "run/DataInGame.h"
#include "run/Gameplay.h"
#include "run/RunLoadout.h"
#include "run/RunScore.h"
#include "run/RunThemes.h"
#include "run/forms/FormSwitcher.h"
#include "run/horde/BaseController.h"
#include "run/level/CollectableGroups.h"
#include "run/level/LevelStreamer.h"
#include "run/level/ObjectPlacer.h"
#include "run/level/RunTutorial.h"
#include "run/step/GameStep.h"
#include "run/step/GroundQueries.h"
#include "run/step/RunSpeed.h"
#include "run/step/WorldScroll.h"
#include "shell/debug/DebugLayer.h"
#include "shop/UIShop.h"
#include "shop/boost/BoostControl.h"
#include "world/coins/CoinRules.h"

using namespace engine;

// The buff ends when the remaining duration in the step reaches zero, so a duration of exactly 0
// already counts as over.
bool Gameplay::isInRebornBuff() const {
    return m_parts->step.m_rebornBuffDuration > 0;
}

// Without a debug layer the pointer is null and the answer is false, so a run needs no debug layer
// to work.
bool Gameplay::IsGodMode() const {
    const DebugLayer* debug = m_parts->step.m_debugLayer;
    return debug && debug->isGodMode();
}

// An item beyond the marks counts as not marked. A negative value turns into a huge slot in the
// cast and fails the same bound, so the index stays within the marks.
bool Gameplay::IsStarterItemMarked(ConsumeType item) const {
    const auto slot = static_cast<size_t>(item);
    return slot < m_markStarterItems.size() && m_markStarterItems[slot];
}

// This is more than a question: the loadout clears the marks of the starter items as it counts
// what is owned. Called after `OnUseComsumeObject`, it would drop the mark that call has set.
bool Gameplay::CheckBuffAndEnterGame() {
    return m_parts->loadout.CheckBuffAndEnterGame();
}

float Gameplay::GameUnitScaled() const {
    return CanvasScale() * GameDefines::GAME_UNIT;
}

float Gameplay::GetCurrenMoveXSpeed() const {
    return m_parts->speed.GetCurrenMoveXSpeed();
}

// Twice the way covered in one step at the present speed. With a step of 0.02 and a speed of 5
// that is 2 * 0.02 * 5 = 0.2. It follows both values, so it must be asked for anew in each step
// and not kept.
float Gameplay::MaxChop() const {
    return 2 * dtGameTime() * GetCurrenMoveXSpeed();
}

void Gameplay::IncreaseSpeed() {
    m_parts->speed.IncreaseSpeed();
}

void Gameplay::GainMotorSpeedUp(bool gain) {
    m_parts->speed.GainMotorSpeedUp(gain);
}

float Gameplay::dtGameTime() const {
    return m_parts->step.m_dtGameTime;
}

float Gameplay::mapWeight() const {
    return m_parts->scroll.m_mapWeight;
}

float Gameplay::stuckWeight() const {
    return m_parts->scroll.m_stuckWeight;
}

int Gameplay::relativePlayTimeStep() const {
    return m_parts->step.m_relativePlayTimeStep;
}

int Gameplay::realTunnelIdx() const {
    return m_parts->speed.m_realTunnelIdx;
}

int Gameplay::zoneIdx() const {
    return m_parts->streamer.m_zoneIdx;
}

void Gameplay::DoShake(float duration) {
    m_parts->scroll.DoShake(duration);
}

// The controller is fetched from the forms at each call and not kept here, so the answer comes
// from the one the forms hand out at that moment.
int Gameplay::CountZombie() const {
    return m_parts->forms.Controller().CountZombie();
}

BasePlayerObject* Gameplay::GetHeadZombie() const {
    return m_parts->forms.Controller().GetHeadZombie();
}

int Gameplay::GetZomForce(BasePlayerObject* zom) const {
    return m_parts->forms.Controller().GetZomForce(zom);
}

void Gameplay::SignalGainZombie(Vec2 mapPos) {
    m_parts->score.SignalGainZombie(mapPos);
}

// The score takes a reference, so `zomObject` must not be null.
void Gameplay::SignalKillZombie(BasePlayerObject* zomObject, DeathReason reason) {
    m_parts->score.SignalKillZombie(*zomObject, reason);
}

void Gameplay::CreateInitZombie() {
    m_parts->loadout.CreateInitZombie();
}

// `RunLoadout` freezes and later frees the zombies in this list, and empties it before it builds a
// new horde. Duplicates are not filtered: a zombie added twice would be released twice, and would
// signal two gains with the doubling item.
void Gameplay::AddToInitZombieList(ZombieObject* zom) {
    m_initZombieList.push_back(zom);
}

bool Gameplay::IsInGround(Vec2 pos, float padX) const {
    return m_parts->ground.IsInGround(pos, padX);
}

// The object is dereferenced here, so it must not be null.
void Gameplay::FixObjectInGround(BasePlayerObject* obj) const {
    m_parts->ground.FixObjectInGround(*obj);
}

BonusType Gameplay::currentBonusType() const {
    return m_parts->forms.m_currentBonusType;
}

void Gameplay::OnGainBonus(BonusType bonusType) {
    m_parts->forms.OnGainBonus(bonusType);
}

void Gameplay::OnEndBonus() {
    m_parts->forms.OnEndBonus();
}

int Gameplay::GetBonusLevel(BonusType bonusType) const {
    return m_parts->forms.GetBonusLevel(bonusType);
}

void Gameplay::UpdateBonusLevel(int bonusIdx) {
    m_parts->forms.UpdateBonusLevel(bonusIdx);
}

Object* Gameplay::SpawnOfClass(std::string_view className) {
    return m_parts->placer.SpawnGameObject(className);
}

void Gameplay::CreateGoldGroup(int groupType, Vec2 mapPos, int diamondGroupIndx) {
    m_parts->groups.CreateGoldGroup(groupType, mapPos, diamondGroupIndx);
}

void Gameplay::HideTransitionTheme() {
    m_parts->streamer.HideTransitionTheme();
}

// The new total goes through `SetGold` instead of straight into the field: with 40 collected, a
// `val` of 5 calls `SetGold(45)`. The group plays no part in the sum.
void Gameplay::GainDiamon(int val, int /*groupId*/) {
    m_parts->score.SetGold(m_parts->score.m_goldCollected + val);
}

bool Gameplay::SignalGroup(int groupId) {
    return m_parts->groups.SignalGroup(groupId);
}

int Gameplay::GetExtraPerfectCoin() const {
    return CoinRules::ExtraPerfectCoin();
}

int Gameplay::BirdReborn() const {
    return BirdPerks::RevivedZombies();
}

// The starter item does not decide the outcome here. Its mark is passed to the coin rules, which
// give the answer; `RandomCoinBomb` works the same way with its own item.
bool Gameplay::RandomCoinCar() const {
    return CoinRules::RandomCoinCar(IsStarterItemMarked(ConsumeType::CoinCar));
}

bool Gameplay::RandomCoinBomb() const {
    return CoinRules::RandomCoinBomb(IsStarterItemMarked(ConsumeType::CoinsBomb));
}

void Gameplay::StatisticJump(bool bLongJump) {
    m_parts->score.m_gameStatisticData.CountJump(bLongJump);
}

void Gameplay::StatisticDustbins() {
    m_parts->score.m_gameStatisticData.CountDustbin();
}

// Outside the tutorial a flipped car is not counted here, and the call does nothing.
void Gameplay::StatisticCar() {
    if (m_bTutorialMode) m_parts->tutorial.OnCarFlipped();
}

void Gameplay::StatisticBonus() {
    ++m_parts->score.m_gameStatisticData.m_totalBonus;
}

void Gameplay::StatisticSkipCar(int no) {
    m_parts->score.m_gameStatisticData.NoteSkippedCar(no);
}

// This is the loadout's own list and not a copy, so what a caller adds or removes changes the hats
// in the run.
std::vector<std::string>& Gameplay::WearingHatId() {
    return m_parts->loadout.m_wearingHatId;
}

std::vector<std::string>& Gameplay::EquippedHatIdx() {
    return m_parts->loadout.m_equippedHatId;
}

void Gameplay::UpdateEquippedHats() {
    m_parts->loadout.UpdateEquippedHats();
}

int Gameplay::GetHatIndex(std::string_view hat) const {
    return RunLoadout::GetHatIndex(hat);
}

// One entry stands for one wearer, so the same id may be added several times. The shop is told
// after the list has changed, as it is in `RemoveHatFromShop`.
void Gameplay::AddHatFromShop(const std::string& hatId) {
    WearingHatId().push_back(hatId);
    DataInGame::Instance()->uiShop->UpdateNumberHat();
}

// At most one entry goes, even if several members wear this hat. An id that nobody wears leaves
// the list as it is, and the shop is still told.
void Gameplay::RemoveHatFromShop(const std::string& hatId) {
    m_parts->loadout.TakeHatOff(hatId);
    DataInGame::Instance()->uiShop->UpdateNumberHat();
}

// The waiting horde is rebuilt first, so that it takes in what changed in the shop. During a run
// that call returns at once, but the two panels are still switched.
void Gameplay::BackFromShop() {
    CreateInitZombie();
    if (UIElement* info = UIElement::Find("Shop_panel_info")) info->Hide(/*instantly=*/true);
    BoostControl::Instance()->SetVisiblePanelStatus(true);
}

void Gameplay::OnUseComsumeObject(int slot) {
    m_parts->loadout.OnUseComsumeObject(slot);
}

void Gameplay::GetTheme(bool resetTheme) {
    m_parts->themes.GetTheme(resetTheme);
}

void Gameplay::ChangeTheme() {
    m_parts->themes.ChangeTheme();
}

int Gameplay::CurrentThemeGroundTileIndex() const {
    return m_parts->themes.currentThemeGroundTileIndex;
}

ThemeValue* Gameplay::currentActiveTheme() const {
    return m_parts->themes.currentActiveTheme;
}
