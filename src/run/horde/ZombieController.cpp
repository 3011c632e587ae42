/*
 * Keeps the horde in an array of slots, where a lower slot has its place further ahead and an
 * empty one is null. `ChopX` steers the members towards places reckoned from the head, which is
 * the first filled slot, and `ProcessJump` hands the taps down the slots with a delay that grows
 * with the slot number. Arrivals, deaths and a change of leader end in `StackMembers`, which
 * renews the rows and the drawing order. `Setup` has to come first, because it writes the order in
 * which free slots are sought.
 */
#include "run/horde/ZombieController.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "run/Gameplay.h"
#include "run/horde/CrowdRow.h"
#include "run/horde/ZombieObject.h"
#include "shell/audio/SFXManager.h"

using namespace engine;

namespace {

constexpr int SLOTS = GameDefines::MAX_ZOMBIES;
/// In pixels.
constexpr float SLOT_WIDTH = GameDefines::ZOMBIE_ALIGN_DIST * GameDefines::GAME_UNIT;
constexpr float RUN_IN_TOLERANCE = 12;
/// A member is drawn to its place by this many times the distance, each second.
constexpr float PULL = 3;
constexpr int MEMBERS_WITH_TRIGGER_AREAS = 4;
constexpr float MASS_PER_SPEED = 10;
constexpr int HALF_SECONDS_PER_LEADER = 10;

float AnchoredX(const ZombieObject* member) {
    return member->Owner().position.x;
}

}  // namespace

// The roster.

void ZombieController::Setup(int initZombieCount, Vec2 initMapPos) {
    BaseController::Setup(initZombieCount, initMapPos);
    InitAlignX();
    m_jumpStatus.reset();
    m_zombies.fill(nullptr);
    Gameplay& run = *Gameplay::Instance();
    for (int i = 0; i < initZombieCount; ++i) {
        ZombieObject* member = NewInstanseZombieObject(initMapPos);
        // No free slot, or no member to be had, ends the filling early with a smaller horde.
        if (!member) break;
        // The first member gets slot 0, the first in the filling order, so the flag agrees with
        // `Head()`.
        member->isLeader = i == 0;
        if (!run.IsPlaying()) run.AddToInitZombieList(member);
    }
    StackMembers();
}

void ZombieController::Clear() {
    for (ZombieObject* member : Members()) member->Owner().SetActive(false);
    m_zombies.fill(nullptr);
    Gameplay::Instance()->UpdateEquippedHats();
}

void ZombieController::InitAlignX() {
    constexpr std::array FIRST_ROUND{0, 20, 40, 60, 80, 10, 30, 50, 70, 90};
    constexpr int ROUND = FIRST_ROUND.size();
    // Entry 13 is 60 + 1 = 61: each round of ten shifts the first by one more slot. A small horde
    // is thus spread over the whole length, and later arrivals fill the gaps.
    for (int i = 0; i < SLOTS; ++i) m_zombieAlignX[i] = FIRST_ROUND[i % ROUND] + i / ROUND;
}

ZombieObject* ZombieController::NewInstanseZombieObject(Vec2 mapPos) {
    const auto slot = std::ranges::find_if(m_zombieAlignX, [this](int each) { return !m_zombies[each]; });
    // The slot is sought before a member is taken, so that none is taken without a place for it.
    ZombieObject* member = slot == m_zombieAlignX.end() ? nullptr : TakeMember();
    if (!member) return nullptr;
    member->SetMapPos(mapPos);
    // The slot is still empty while `FreeUnitId` runs, so an id left on the new member from
    // earlier use does not count as taken.
    member->Setup(*slot, FreeUnitId());
    m_zombies[*slot] = member;
    if (ArrivalsAreHeard() && Gameplay::Instance()->IsPlaying()) {
        SFXManager::Instance()->PlaySoundZombieInit(member->m_zoombieID);
    }
    return member;
}

ZombieObject* ZombieController::TakeMember() {
    return Gameplay::Instance()->SpawnGameObject<ZombieObject>();
}

int ZombieController::FreeUnitId() const {
    std::array<bool, SLOTS> taken{};
    for (const ZombieObject* member : m_zombies) {
        if (member) taken[member->unitId()] = true;
    }
    // The lowest id that no member holds: with 0, 1 and 3 in use it is 2. The caller has found an
    // empty slot, so at least one id is free. Ids must stay below `SLOTS`, as they index `taken`.
    return static_cast<int>(std::ranges::find(taken, false) - taken.begin());
}

void ZombieController::SignalGainZombie(Vec2 mapPos) {
    if (NewInstanseZombieObject(mapPos)) StackMembers();
}

void ZombieController::SignalKillZombie(BasePlayerObject* zomObject) {
    BaseController::SignalKillZombie(zomObject);
    // Only empties the slot; the others keep theirs, so a walk over the slots can go on after a
    // death.
    if (const auto slot = std::ranges::find(m_zombies, zomObject); slot != m_zombies.end()) *slot = nullptr;
    StackMembers();
}

/// The members that share a stretch as wide as a body stand one row behind the other, in the order of filling. Within a
/// row each covers the back of the one before it, so that the crowd shows its faces.
void ZombieController::StackMembers() const {
    constexpr int STRETCH = 20;
    std::array<std::array<Object*, SLOTS / STRETCH>, STRETCH> rows{};
    std::array<int, SLOTS / STRETCH> rowsTaken{};
    for (const int slot : m_zombieAlignX) {
        const ZombieObject* member = m_zombies[slot];
        if (!member) continue;
        // Slots 0, 10 and 1 are filled in that order and share stretch 0, so they get rows 0, 1
        // and 2. A stretch has 20 slots, which is why 20 rows are enough.
        const int row = rowsTaken[slot / STRETCH]++;
        rows[row][slot / STRETCH] = &member->Owner();
        // Hats are drawn over everyone, which would not suit a row at the back.
        member->crowdRow->row = member->wearingHatId.empty() ? row : 0;
    }
    // Whoever is moved last ends up on top, so the rearmost row goes first and row 0 last.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        for (Object* member : *row) {
            if (member) member->MoveToFront();
        }
    }
}

int ZombieController::CountZombie() const {
    return SLOTS - static_cast<int>(std::ranges::count(m_zombies, nullptr));
}

int ZombieController::GetZomForce(const BasePlayerObject* zom) const {
    // Counts by position on the map, not by slot; a member counts itself, since its own x is
    // equal.
    const auto isBehind = [&](const ZombieObject* member) { return member->mapPos().x <= zom->mapPos().x; };
    return static_cast<int>(std::ranges::count_if(Members(), isBehind));
}

ZombieObject* ZombieController::Head() const {
    const int slot = GetHeadZombieIdx();
    return slot < 0 ? nullptr : m_zombies[slot];
}

BasePlayerObject* ZombieController::GetHeadZombie() const {
    return Head();
}

ZombieObject* ZombieController::GetLastZombie() const {
    const int slot = GetLastZombieIdx();
    return slot < 0 ? nullptr : m_zombies[slot];
}

int ZombieController::GetHeadZombieIdx() const {
    for (int slot = 0; slot < SLOTS; ++slot) {
        if (m_zombies[slot]) return slot;
    }
    return -1;
}

int ZombieController::GetLastZombieIdx() const {
    for (int slot = SLOTS - 1; slot >= 0; --slot) {
        if (m_zombies[slot]) return slot;
    }
    return -1;
}

// The formation.

float ZombieController::PlaceOf(const ZombieObject& member, const ZombieObject& head) {
    // With the head in slot 2, the member in slot 5 belongs three slot widths to the left of it.
    // The head's own place is where it stands, so it feels no pull.
    return AnchoredX(&head) + static_cast<float>(head.alignIdx() - member.alignIdx()) * SLOT_WIDTH;
}

float ZombieController::PullTowards(const ZombieObject& member, float x) {
    // A member 20 short of its place gets 60 added to its speed; one 20 beyond it gets 60 taken
    // off.
    return PULL * (x - AnchoredX(&member));
}

// True once the member counts as arrived and the formation may drive it. Until then its speed is
// set here, and the caller has to leave it alone.
bool ZombieController::RunIn(ZombieObject& member, float place, float tolerance) {
    if (std::abs(AnchoredX(&member) - place) < tolerance) member.SetIsSpawnDone(true);
    if (member.isSpawnDone()) return true;
    member.SetSpeedX(ZombieObject::RunSpeed() + PullTowards(member, place));
    return false;
}

void ZombieController::FreeZombie() {
    const ZombieObject* head = Head();
    for (ZombieObject* member : Members()) {
        // Places are in pixels and `SetMapPos` takes map units, hence the division. An empty horde
        // never gets here, so `head` is not null.
        member->SetMapPos({PlaceOf(*member, *head) / GameDefines::GAME_UNIT, member->mapPos().y});
    }
}

float ZombieController::ChopX(float /*dtTime*/) {
    const ZombieObject* head = Head();
    if (!head) return 0;
    const float speed = ZombieObject::RunSpeed();
    const float mass = Gameplay::Instance()->GetCurrenMoveXSpeed() * MASS_PER_SPEED;
    // Behind a parked vehicle everybody closes up to push.
    const float pushingPlace = AnchoredX(head) + static_cast<float>(head->alignIdx()) * SLOT_WIDTH / 2;

    int handled = 0;
    for (ZombieObject* member : Members()) {
        // Counts members rather than slots, so the foremost four have their areas on even when
        // there are gaps between them.
        member->SetTriggerAreasEnabled(handled++ < MEMBERS_WITH_TRIGGER_AREAS);
        const float place = PlaceOf(*member, *head);
        if (!RunIn(*member, place, RUN_IN_TOLERANCE)) continue;
        member->Drive(speed + PullTowards(*member, head->IsCollsionWithCar() ? pushingPlace : place));
        member->rigidbody2D().mass = mass;
        FixZombieInGround(member->alignIdx());
    }
    return Advance(*head);
}

void ZombieController::FixZombieInGround(int i) {
    if (m_zombies[i]) Gameplay::Instance()->FixObjectInGround(m_zombies[i]);
}

void ZombieController::FixZombieInGround() {
    for (int slot = 0; slot < SLOTS; ++slot) FixZombieInGround(slot);
}

void ZombieController::SignalStuck(int stuckStep) {
    // Steps 10, 20, 30 and so on try a change; those between do nothing.
    if (stuckStep % HALF_SECONDS_PER_LEADER == 0) ChangeLeader();
}

void ZombieController::ChangeLeader() {
    ZombieObject* oldHead = Head();
    const auto isAhead = [&](const ZombieObject* member) { return AnchoredX(member) > AnchoredX(oldHead); };
    // Without members nobody is ahead either, so this also returns before a null `oldHead` could
    // be used.
    if (std::ranges::none_of(Members(), isAhead)) return;

    // The slot and the member's own index must change together, because places and jump delays are
    // reckoned from the index.
    const auto seat = [this](ZombieObject* member, int slot) {
        m_zombies[slot] = member;
        member->SetAlignIdx(slot);
    };
    int vacant = oldHead->alignIdx();
    // Each member moves up into the filled slot before its own, and the old head takes the last
    // one. With slots 0, 20 and 40 filled, 20 goes to 0, 40 to 20 and the head to 40; the same
    // slots stay filled.
    for (int slot = vacant + 1; slot < SLOTS; ++slot) {
        if (m_zombies[slot]) seat(m_zombies[slot], std::exchange(vacant, slot));
    }
    seat(oldHead, vacant);
    oldHead->isLeader = false;
    Head()->isLeader = true;
    StackMembers();
}

void ZombieController::KillOutBoundZombie() {
    constexpr float FALLEN_Y = -3.8F;
    Gameplay& run = *Gameplay::Instance();
    for (ZombieObject* member : Members()) {
        if (member->m_zoombieID <= 0) member->m_zoombieID = Random::Range(0, ZombieObject::VOICES);
        // Being left behind is tested first, and the `else` keeps a member from being reported
        // twice in one pass.
        if (member->HasDroppedBack()) {
            run.SignalKillZombie(member, DeathReason::BeBlocked);
        } else if (member->mapPos().y < FALLEN_Y) {
            run.SignalKillZombie(member, DeathReason::Hole);
        }
    }
}

// The jump.

void ZombieController::ProcessJump(int dtTimeStep) {
    // Bit n of `m_jumpStatus` tells whether a tap was pending n ticks ago. A step of 3 ticks
    // shifts the line by 3 and writes the present tap into bits 0 to 2. The clamp keeps the writes
    // within the line after a long step.
    const int ticks = std::clamp(dtTimeStep, 0, DELAY_LINE_TICKS);
    m_jumpStatus <<= ticks;
    for (int tick = 0; tick < ticks; ++tick) m_jumpStatus[tick] = m_pendingTap;

    ZombieObject* head = Head();
    if (!head) return;
    FeedTap(*head);

    const ZombieObject* last = GetLastZombie();
    const int spacing = JumpSoundSpacing();
    int tapped = 0;
    // Starts behind the head, which has already been given the tap without delay.
    for (ZombieObject* member : OccupiedSlots(std::span(m_zombies).subspan(GetHeadZombieIdx() + 1))) {
        if (WasTapped(member->alignIdx(), ticks)) {
            // The last member is let through without being counted. With a spacing of 3, the
            // first, fourth and seventh of the others that were tapped are heard.
            member->isAllowPlaySound = member == last || tapped++ % spacing == 0;
            member->DoJump();
        } else if (member->isJumping()) {
            member->BreakJump();
        }
    }
}

bool ZombieController::WasTapped(int slot, int ticks) const {
    // Looks at just the bits that reached this slot's delay during the step, so steps of uneven
    // length neither skip a tick nor read it twice. Were the pad 2, slot 3 would read bits 6 and 7
    // in a step of 2 ticks. A slot whose delay lies beyond the line finds no tap.
    const int delay = slot * static_cast<int>(GameDefines::ZOMBIE_JUMP_TIME_PAD);
    for (int tick = delay; tick < std::min(delay + ticks, DELAY_LINE_TICKS); ++tick) {
        if (m_jumpStatus[tick]) return true;
    }
    return false;
}

int ZombieController::JumpSoundSpacing() const {
    // The head and the last member are always heard.
    const int voices = SFXManager::Instance()->maxMultiSoundJump - 2;
    // With room for 6 sounds and 20 members, 4 voices are left and every fifth member is heard. It
    // is at least 1, since the callers divide by it.
    return voices > 0 ? std::max(1, CountZombie() / voices) : 1;
}

void ZombieController::DetectStartAndLastZombieInList() {
    const ZombieObject* head = Head();
    const ZombieObject* last = GetLastZombie();
    for (ZombieObject* member : Members()) {
        member->isLeaderInList = member == head;
        member->isLaster = member == last;
    }
    // A horde that fits within the limit keeps its sound flags as they are.
    if (CountZombie() <= SFXManager::Instance()->maxMultiSoundJump) return;

    // Relies on the marks set above to leave out the first and the last.
    DectectExtantZombie();
    const int spacing = JumpSoundSpacing();
    for (int i = 0; i < std::ssize(zombieObjects); ++i) zombieObjects[i]->isAllowPlaySound = i % spacing == 0;
}

void ZombieController::DectectExtantZombie() {
    zombieObjects.clear();
    for (ZombieObject* member : Members()) {
        if (!member->isLeaderInList && !member->isLaster) zombieObjects.push_back(member);
    }
}
