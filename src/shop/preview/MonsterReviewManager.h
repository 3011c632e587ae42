#pragma once

#include <vector>

#include "foundation/core/Singleton.h"

class MonsterReviewObject;

/// A group of at least two preview zombies, of which one is seen at a time. The shop has many groups, so reach one
/// through its page and not through `Instance`.
class MonsterReviewManager : public Singleton<MonsterReviewManager> {
public:
    /// The group belongs to the landscape page.
    bool isLandscape = false;

    static void Describe(engine::TypeInfo& type);

    /// The hat that is being tried on.
    int HatIdWearing() const { return hatIdWearing; }
    void SetHatIdWearing(int idHat) { hatIdWearing = idHat; }

    void NotHaveHat();
    /// Puts the hat of that index on every zombie; a negative one takes all hats off.
    void ReviewHatOfMonster(int idHat);
    /// Shows the next zombie, or the first after the last.
    void ChangeMonster();
    /// Shows a zombie picked at random.
    void ShowMonsterInUpgradeShop();

private:
    void OnCreate() override;
    void ShowOnly(int index);

    std::vector<MonsterReviewObject*> monsters;
    int indexCurMonster = 1;
    int hatIdWearing = 0;
    /// The animation binding on the group's object follows the zombie that is picked.
    bool assignDbMonster = false;
};
