/*
 * Works out what a bought egg holds, which birds can be fused and which two are equipped. A bird's
 * id is its position both in the config table and in the player's ownedEggs, so the two have to
 * keep the same order. DrawEgg only picks a bird and adds nothing to the counts, whereas Fuse
 * changes and saves them. Fuse expects a pair that FusionOffers has matched.
 */
#include "shop/birds/Birds.h"

#include <fmt/format.h>

#include <numeric>

#include "engine/core/Random.h"
#include "engine/render/Picture.h"
#include "foundation/config/DataConfigMrg.h"
#include "missions/Draws.h"
#include "run/PlayerRecord.h"

using namespace engine;

namespace {

/// From Classic to Ultra.
constexpr std::array KIND_WEIGHTS{100, 5, 2, 1};
constexpr int EGGS_TO_FUSE = 3;

int TopKind(BirdKind best) {
    // Kinds above Ultra have no weight, so the cap keeps the index inside KIND_WEIGHTS.
    return static_cast<int>(std::min(best, BirdKind::Ultra));
}

BirdKind KindAfter(BirdKind kind) {
    return static_cast<BirdKind>(static_cast<int>(kind) + 1);
}

/// The birds that are both in the table and in the saved counts.
int Count() {
    return static_cast<int>(std::min(DataConfigMrg::Instance()->birdInfos().size(), Player().ownedEggs().size()));
}

std::vector<int> OfKind(BirdKind kind) {
    std::vector<int> birds;
    for (int bird = 0; bird < Count(); ++bird) {
        if (Birds::Info(bird).Kind == kind) birds.push_back(bird);
    }
    return birds;
}

/// The birds of that kind that stand together from the first of them on.
std::vector<int> FirstRunOf(BirdKind kind) {
    // With kinds A, A, B, A in the table, this gives birds 0 and 1 for A, while OfKind gives 0, 1
    // and 3.
    std::vector<int> birds;
    for (int bird = 0; bird < Count(); ++bird) {
        if (Birds::Info(bird).Kind == kind) {
            birds.push_back(bird);
        } else if (!birds.empty()) {
            break;
        }
    }
    return birds;
}

bool HasEggsToFuse(int birdId) {
    return Birds::EggsOf(birdId) >= EGGS_TO_FUSE;
}

bool IsEmptySlot(int birdId) {
    return !DataConfigMrg::Instance()->FindBird(birdId);
}

}  // namespace

const BirdInfo& Birds::Info(int birdId) {
    return DataConfigMrg::Instance()->birdInfos().at(birdId);
}

const Picture& Birds::Portrait(int birdId) {
    const Picture* portrait = Picture::Find(fmt::format("Art/Birds/Portraits/bird{}", birdId));
    return portrait ? *portrait : Picture::Get("Art/Birds/Eggs/classic");
}

int Birds::EggsOf(int birdId) {
    return birdId >= 0 && birdId < Count() ? Player().ownedEggs()[birdId] : 0;
}

// Gives 100 for Classic and 100 + 5 + 2 + 1 = 108 for Ultra.
int Birds::HighestRoll(BirdKind best) {
    return std::accumulate(KIND_WEIGHTS.begin(), KIND_WEIGHTS.begin() + TopKind(best) + 1, 0);
}

// Takes the weights off the roll from the best kind down. For Ultra, rolls 0 and 1 give Ultra, 2
// and 3 the kind below, 4 to 8 the next, and 9 to 108 Classic.
BirdKind Birds::KindOfRoll(BirdKind best, int roll) {
    for (int kind = TopKind(best); kind > 0; --kind) {
        roll -= KIND_WEIGHTS[kind];
        if (roll <= 0) return static_cast<BirdKind>(kind);
    }
    return BirdKind::Classic;
}

std::optional<int> Birds::DrawEgg() {
    const BirdInfo* bestBird = DataConfigMrg::Instance()->FindBird(Player().GetBestOwnedEgg());
    const BirdKind best = bestBird ? bestBird->Kind : BirdKind::Classic;
    const std::vector<int> birds = FirstRunOf(KindOfRoll(best, Random::Range(0, HighestRoll(best) + 1)));
    if (birds.empty()) return std::nullopt;
    return DrawAny(birds);
}

std::vector<int> Birds::FusionOffers(int partner) {
    std::vector<int> offers;
    for (int bird = 0; bird < Count(); ++bird) {
        const BirdKind kind = Info(bird).Kind;
        if (!HasEggsToFuse(bird) || bird == partner || (partner >= 0 && kind != Info(partner).Kind)) continue;
        // Three eggs of one bird are not enough: another bird of the kind needs three as well, and
        // the table has to have a next kind to give.
        const bool hasPair = std::ranges::count_if(OfKind(kind), HasEggsToFuse) >= 2;
        if (hasPair && !OfKind(KindAfter(kind)).empty()) offers.push_back(bird);
    }
    return offers;
}

int Birds::Fuse(int left, int right) {
    const BirdKind kind = Info(left).Kind;
    const int first = OfKind(kind).front();
    const std::vector<int> better = OfKind(KindAfter(kind));
    // Adds the two places within the kind and wraps round the next one. If the kind starts at 4
    // and the next has 3 birds, birds 5 and 7 give (1 + 3) % 3 = 1, its second bird, in either
    // order.
    const int result = better[(left - first + right - first) % std::ssize(better)];

    std::vector<int>& eggs = Player().ownedEggs();
    for (const int parent : {left, right}) {
        eggs[parent] -= EGGS_TO_FUSE;
        // A bird without eggs does not stay equipped; Unequip just answers false if it was in no
        // slot.
        if (eggs[parent] == 0) Unequip(parent);
    }
    ++eggs[result];
    LocalPlayerProfile::Instance()->SaveCommonData();
    return result;
}

bool Birds::Equip(int birdId) {
    if (IsEmptySlot(Player().equipedBird0())) {
        Player().SetEquipedBird0(birdId);
    } else if (IsEmptySlot(Player().equipedBird1())) {
        Player().SetEquipedBird1(birdId);
    } else {
        return false;
    }
    return true;
}

bool Birds::Unequip(int birdId) {
    if (Player().equipedBird0() == birdId) {
        Player().SetEquipedBird0(CommonData::NO_BIRD);
    } else if (Player().equipedBird1() == birdId) {
        Player().SetEquipedBird1(CommonData::NO_BIRD);
    } else {
        return false;
    }
    return true;
}
