/*
 * Turns the saved purchases into the state of a run. `CreateInitZombie` builds a frozen horde for
 * the menu and `ReleaseInitZombies` sets it moving. Around that, `CheckBuffAndEnterGame` clears
 * the starter item marks and `OnUseComsumeObject` sets one for a spent item; both horde methods
 * read the mark for double zombies. The hats are kept as two lists of catalogue ids, one for those
 * equipped and one for those worn.
 */
#include "run/RunLoadout.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "foundation/config/DataConfigMrg.h"
#include "run/BirdPerks.h"
#include "run/Gameplay.h"
#include "run/PlayerRecord.h"
#include "run/RunScore.h"
#include "run/forms/FormSwitcher.h"
#include "run/horde/BaseController.h"
#include "run/horde/ZombieObject.h"
#include "run/step/GameStep.h"
#include "shell/debug/DebugLayer.h"
#include "shop/ShopCatalogue.h"
#include "shop/buffs/StarterItemEntry.h"
#include "world/BirdObject.h"

using namespace engine;

namespace {

constexpr float GOLD_BONUS_SECONDS = 10;

// The result of the search is dereferenced, so the catalogue must hold a group of hats.
const CatalogueGroup& hatGroup() {
    return *ShopCatalogue::FindGroup(ShopCatalogue::HATS);
}

}  // namespace

void RunLoadout::Describe(TypeInfo& type) {
    RunPart::Describe(type);
    type.Field("m_birds", &RunLoadout::m_birds);
}

// Levels count from 0, which explains the 2: level -1 gives 1 zombie, level 0 gives 2 and level 3
// gives 5.
int RunLoadout::BaseHordeSize() const {
    // One zombie, and one more for each upgrade; the level is -1 without any.
    return Parts().forms.BoughtLevel(BonusType::None) + 2;
}

// The first rule that applies wins: a debug size other than -1, then the tutorial's single zombie,
// then the purchases. The item doubles the birds' zombies too: a base of 3 and 2 from birds give
// 5, or 10 with the item.
int RunLoadout::InitialHordeSize() const {
    if (const DebugLayer* debug = Parts().step.m_debugLayer; debug && debug->GetInitZom() != -1)
        return debug->GetInitZom();
    if (Run().m_bTutorialMode) return 1;
    const int size = BaseHordeSize() + BirdPerks::StartingZombies();
    return Run().IsStarterItemMarked(ConsumeType::DoubleZombies) ? size * 2 : size;
}

void RunLoadout::CreateInitZombie() {
    if (Run().IsPlaying()) return;
    const int size = InitialHordeSize();
    BaseController& horde = Parts().forms.Controller();
    horde.Clear();
    // Emptied before the new horde is set up, so that the loop below does not reach zombies of the
    // old one.
    Run().m_initZombieList.clear();
    horde.Setup(size, Vec2{0});
    horde.FreeZombie();
    for (ZombieObject* zombie : Run().m_initZombieList) zombie->rigidbody2D().frozen = true;
    // The brains show the size that was asked for, while the horde display takes the number the
    // controller counts.
    Parts().score.SetBrains(size);
    Parts().score.ShowHordeSize(horde.CountZombie());
}

void RunLoadout::ReleaseInitZombies() const {
    for (ZombieObject* zombie : Run().m_initZombieList) {
        zombie->rigidbody2D().frozen = false;
        // Each waiting zombie signals one gain at its own place, so three of them signal three.
        if (Run().IsStarterItemMarked(ConsumeType::DoubleZombies)) Run().SignalGainZombie(zombie->mapPos());
    }
}

void RunLoadout::ShowBirds() const {
    const std::array equipped{Player().equipedBird0(), Player().equipedBird1()};
    for (size_t slot = 0; slot < m_birds.size(); ++slot) {
        // A slot whose saved id matches no known bird is hidden, which covers an empty slot as
        // well.
        if (DataConfigMrg::Instance()->FindBird(equipped[slot])) {
            m_birds[slot]->Setup(equipped[slot]);
        } else {
            m_birds[slot]->Owner().SetActive(false);
        }
    }
}

void RunLoadout::HideBirds() const {
    for (const BirdObject* bird : m_birds) bird->Owner().SetActive(false);
}

// The worn hats are cleared too, so wearers must be entered again afterwards. A saved flag belongs
// to the hat at the same place in the catalogue, so reordering the catalogue would change what a
// player has equipped. If the two lengths differ, only the shared part is read.
void RunLoadout::UpdateEquippedHats() {
    m_wearingHatId.clear();
    m_equippedHatId.clear();
    const std::vector<bool>& equipped = Player().equippedHats();
    const std::vector<CatalogueItem>& hats = hatGroup().items;
    for (size_t i = 0; i < std::min(equipped.size(), hats.size()); ++i) {
        if (equipped[i]) m_equippedHatId.push_back(hats[i].id);
    }
}

int RunLoadout::GetHatIndex(std::string_view hat) {
    return hatGroup().IndexOf(hat);
}

void RunLoadout::TakeHatOff(const std::string& hatId) {
    // Only the first match is erased: of the hats A, B, A, taking off A leaves B, A.
    const auto worn = std::ranges::find(m_wearingHatId, hatId);
    if (worn != m_wearingHatId.end()) m_wearingHatId.erase(worn);
}

bool RunLoadout::CheckBuffAndEnterGame() const {
    Gameplay& run = Run();
    run.m_bHasBuffCard = false;
    for (size_t slot = 0; slot < run.m_starterItems.size(); ++slot) {
        run.m_markStarterItems[slot] = false;
        if (Player().consumeObjects()[slot] < 1) {
            run.m_starterItems[slot]->Owner().SetActive(false);
        } else {
            run.m_bHasBuffCard = true;
        }
    }
    return run.m_bHasBuffCard;
}

void RunLoadout::OnUseComsumeObject(int slot) const {
    // A reference into the saved data, so the decrement below changes the save itself. A slot out
    // of range throws.
    int& owned = Player().consumeObjects().at(slot);
    if (owned < 1) return;
    --owned;
    LocalPlayerProfile::Instance()->SaveCommonData();
    Run().m_markStarterItems.at(slot) = true;
    Run().m_starterItems.at(slot)->Setup(slot);
}

void RunLoadout::WatchAdsAndGainGoldBonus(GoldBonusStatus status, Object& btnStatus) {
    OnGainGoldBonus(/*adShowResult=*/true, status, btnStatus);
}

void RunLoadout::OnGainGoldBonus(bool adShowResult, GoldBonusStatus status, Object& btnStatus) {
    if (!adShowResult) return;
    // Starts at -1, so the first grant makes it 0.
    ++prevPressGoldButtonIndx;
    Player().SetGoldBonusTimeLeft(GOLD_BONUS_SECONDS);
    Player().SetCurrentGoldBonusStatus(status);
    btnStatus.SetActive(false);
}

Routine RunLoadout::WaitForGoldBoostAd() {
    co_await Seconds{5};
}
