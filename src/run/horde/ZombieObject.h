#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "run/horde/BasePlayerObject.h"

namespace engine {
class SortingGroup;
class Text;
struct Picture;
}  // namespace engine

class CrowdRow;
class DataBindingMonster;

/// A member of the plain horde, and the base of the forms' members. Its controller sets its speed and passes it the
/// taps; it jumps, moves, wears a hat, deals with what it touches and notices when it is lost.
class ZombieObject : public BasePlayerObject {
public:
    /// Drawing orders.
    static constexpr int ORDER_BARE = 6;
    static constexpr int ORDER_HATTED = 7;
    static constexpr int ORDER_FOREMOST = 8;
    /// The variants of the voice count from 0.
    static constexpr int VOICES = 12;

    /// The variant of its voice.
    int m_zoombieID = 1;
    /// Empty without a hat.
    std::string wearingHatId;
    /// It is dead, and leaves when its death clip ends.
    bool hasBeenKilled = false;
    DeathReason killedReason = DeathReason::Unknown;
    /// The parked vehicle that it is pushing, or null.
    VehicleObject* collisionCar = nullptr;
    /// Null on the members of most forms, which have bindings of their own.
    DataBindingMonster* dataBinding = nullptr;
    CrowdRow* crowdRow = nullptr;
    /// When it was last set up, in universal time.
    engine::DateTime startRunTime;
    bool hasTriggerRun = false;

    ZombieObject();
    static void Describe(engine::TypeInfo& type);

    /// Its slot, and a number below 100 that no other member has.
    int alignIdx() const { return m_alignIdx; }
    int unitId() const { return m_unitId; }
    bool IsCollsionWithCar() const { return collisionCar != nullptr; }
    /// It is too far behind the head, the drift of the camera included.
    bool HasDroppedBack() const;
    bool isSpawnDone() const override { return m_bSpawnDone; }
    void SetIsSpawnDone(bool done) override { m_bSpawnDone = done; }

    void PlayAnim(std::string_view animName, bool bLoop, engine::Action onCompleteCallBack = {}) override;
    void OnGameStep(float dtTime) override;
    bool DoJump() override;

    /// Readies a pooled member that has been placed on the map.
    virtual void Setup(int alignIdx, int unitId);
    /// Removes it at once when it has been left behind or has fallen.
    virtual void KillOutBound();
    /// Holds it on one piece of ground, as the run does for all of them.
    virtual void FixInGround(const BaseObject& p);
    virtual bool IsObjectBelowGround(engine::Vec2 pos, float padX, const engine::Rect& collRect) const;
    virtual void PlayShortJumpAnim();
    virtual void PlayLongJumpAnim();
    /// Starts its death, unless it is still running in or has just been revived.
    virtual void DieWithReason(DeathReason reason);
    virtual void OnDieDone() { DieDone(); }

    /// Puts on the first equipped hat that nobody wears.
    void WearAHat();
    void SetActiveHat(bool isActive);
    void KeepHatVisible();
    /// Also sets the drawing order that goes with the slot.
    void SetAlignIdx(int alignIdx);
    void SetTriggerAreasEnabled(bool enabled);
    /// Reports its death to the run, which removes it.
    void DieDone();
    void SetSortingGroup(engine::SortingGroup* sorting) { sortingGroup = sorting; }
    void ResetCollisionCar() { collisionCar = nullptr; }
    void ZombieObject_Complete() { PlayDefaultAnim(false); }

protected:
    /// `Setup` names its object `namePrefix` and the unit id.
    ZombieObject(BonusType type, JumpArc arc, const char* namePrefix)
        : BasePlayerObject(type, arc), m_namePrefix(namePrefix) {}

    void OnCreate() override;
    void TouchGround(BaseObject* ground, const Encounter& how) override;
    void TouchHuman(HumanObject& human) override;
    void TouchParked(VehicleObject& vehicle, const Encounter& how) override;
    void TouchRacing(MovingCar& car, const Encounter& how) override;
    void TouchBomb(BombObject& bomb, const Encounter& how) override;

    /// Drops the link to a parked vehicle that has flipped, or that it has got past.
    void LetGoOfCar();
    /// It has dropped back, or is out of the picture.
    bool IsLeftBehind() const;
    /// Removes it for being out of bounds, right after `OnLost`.
    void Lose(DeathReason reason);
    virtual void OnLost() {}

    /// The skeleton that `PlayAnim` plays on; may be null.
    engine::Animator* currentAvatar = nullptr;
    engine::Sprite* frontHat = nullptr;
    engine::Sprite* rearHat = nullptr;
    engine::SortingGroup* sortingGroup = nullptr;

private:
    const char* m_namePrefix;
    engine::Text* m_alignText = nullptr;
    /// A hat that is drawn as a part of the skeleton.
    engine::Sprite* wearingHatSlot = nullptr;
    const engine::Picture* wearingHatAttachment = nullptr;
    engine::Object* hatObject = nullptr;
    engine::Object* posHat = nullptr;
    engine::Object* outnerFrontHat = nullptr;
    engine::Object* outnerRearHat = nullptr;
    /// Trigger areas that are live only on the four foremost members; each may be null.
    engine::Collider* triggerCol = nullptr;
    engine::Collider* eventCol = nullptr;
    engine::Collider* eventRadarCol = nullptr;
    bool m_bSpawnDone = false;
    int m_alignIdx = 0;
    int m_unitId = 0;
    bool isGrounding = false;
    BaseObject* collGround = nullptr;
};
