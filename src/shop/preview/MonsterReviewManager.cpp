/*
 * Gathers the preview zombies below its object, shows one of them at a time and dresses them.
 * OnCreate fills the list that the other methods walk through, so until then they have no zombies
 * to work on. Hats go on all zombies and not just the visible one, so the hat stays the same when
 * another zombie is shown.
 */
#include "shop/preview/MonsterReviewManager.h"

#include "bonus/bindings/DataBindings.h"
#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "shell/boot/LoaderManager.h"
#include "shop/preview/MonsterReviewObject.h"

using namespace engine;

void MonsterReviewManager::Describe(TypeInfo& type) {
    Component::Describe(type);
    using Self = MonsterReviewManager;
    type.Field("isLandscape", &Self::isLandscape).Field("assignDbMonster", &Self::assignDbMonster);
    type.Handler("ChangeMonster", &Self::ChangeMonster);
}

void MonsterReviewManager::OnCreate() {
    // Hidden zombies have to be included, as ShowOnly needs them in the list to switch them on
    // later.
    monsters = Owner().GetAllInChildren<MonsterReviewObject>(Include::Inactive);
    NotHaveHat();
    ShowOnly(indexCurMonster);
}

void MonsterReviewManager::NotHaveHat() {
    for (MonsterReviewObject* monster : monsters) monster->SetActiveHat(false);
}

void MonsterReviewManager::ReviewHatOfMonster(int idHat) {
    if (idHat < 0) {
        NotHaveHat();
        return;
    }
    const LoaderManager* loader = LoaderManager::Instance();
    for (MonsterReviewObject* monster : monsters) {
        monster->SetActiveHat(true);
        monster->SetSpriteHat(loader->HatFronts().at(idHat), loader->HatRears().at(idHat));
    }
}

void MonsterReviewManager::ChangeMonster() {
    // With 3 zombies, index 2 is followed by 0.
    if (++indexCurMonster >= std::ssize(monsters)) indexCurMonster = 0;
    ShowOnly(indexCurMonster);
}

void MonsterReviewManager::ShowMonsterInUpgradeShop() {
    // A group on a page that has never been switched on has not gathered its zombies.
    if (monsters.empty()) return;
    // The pick does not touch indexCurMonster, so ChangeMonster carries on from its own last
    // position.
    const int picked = Random::Range(0, static_cast<int>(monsters.size()));
    ShowOnly(picked);
    // The binding component has to exist only on groups with this flag set.
    if (assignDbMonster) Owner().Require<DataBindingMonster>().ani = monsters[picked]->Owner().Get<Animator>();
}

void MonsterReviewManager::ShowOnly(int index) {
    for (int i = 0; i < std::ssize(monsters); ++i) monsters[i]->Owner().SetActive(i == index);
}
