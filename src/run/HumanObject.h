#pragma once

#include "foundation/defines/GameEnums.h"
#include "run/BaseObject.h"

namespace engine {
class SortingGroup;
}

class DataBindingHuman;
class Rotate;

/// A human in the street, or a passenger of a parked vehicle. Once caught it plays a death clip while it slides back,
/// and at the clip's end a new member joins the horde.
///
/// A street human is caught once and a passenger is thrown out once: further catches do nothing.
class HumanObject : public BaseObject {
public:
    /// The form that killed it; set by that form before the catch.
    BonusType deadByBonus = BonusType::None;
    DataBindingHuman* dataBinding = nullptr;
    engine::SortingGroup* sortingGroup = nullptr;

    static void Describe(engine::TypeInfo& type);
    /// The spawn number of the next street human.
    static int& s_lastSpawnId();

    /// `spawnPos` is a map position in the street, and a seat in the vehicle's pixels for a passenger.
    void Setup(int gid, engine::Vec2 spawnPos, bool isVehicleHuman);
    void ActiveAnimation();
    /// The giant's flame has reached it, so `Kill` gives the burning death.
    void OnFire() { m_isOnFire = true; }

    // The catches in the street. An attacker may be null.
    void Kill(engine::Object* attacker);
    void KillByNinja(engine::Object* attacker);
    void KillByTornado(engine::Object* tornado);
    void KillByGhost(engine::Object* ghost);
    // The catches of a passenger, which first take it out of its vehicle.
    void KillByFlipCar(engine::Object* attacker);
    void KillByGiantzFlame();
    void KillByFlipCarAndTornado(engine::Object* tornado);
    void KillByGhostAndFlipCar(engine::Object* ghost);

    /// The death clip has ended: the horde gains a member, and the mission target counts the catch.
    void OnDieDone();
    /// The same without the count, in the form of a clip's completion.
    void JoinHorde();
    /// Calls for help the first time it is in view, looking five times a second. The run does not start it: the step
    /// calls each time the human comes into view.
    engine::Routine DetectIncamera();

    int spawnId() const { return m_spawnId; }
    int groupId() const { return m_groupId; }
    bool IsVehicleHuman() const { return m_bIsVehicleHuman; }
    void SetIsVehicleHuman(bool value) { m_bIsVehicleHuman = value; }
    bool IsCaught() const { return !m_bAlive || m_bHasCarAccident; }
    engine::Collider* boxCollider2D() const { return m_circleCollider2D; }
    Rotate* rotateController() const { return m_rotateController; }

    /// The clips are chosen through the binding alone.
    void PlayAnim(std::string_view /*animName*/, bool /*bLoop*/, engine::Action /*onCompleteCallBack*/) override {}
    void PlayDefaultAnim(bool bForce) override;
    /// Ignored once it is caught, so the scroll leaves it near the horde.
    void SetMapPos(engine::Vec2 mapPos) override;
    void OnGameStep(float dtTime) override;

private:
    void OnCreate() override;
    /// These two answer false when it has been caught in that way before.
    bool CatchInStreet();
    bool ThrowOut();
    void BeginDeath();
    /// Makes the sound of a catch and counts it for that form.
    void Eat(BonusType actor) const;
    void BeSpooked(engine::Object* ghost);
    void ShowHelp(bool shown) const;
    bool IsInView() const;
    void CallForHelp() const;
    /// Calls when it has come into view since the last step.
    void CallForHelpOnSight();
    void Slide(float dtTime);

    engine::Collider* m_circleCollider2D = nullptr;
    Rotate* m_rotateController = nullptr;
    engine::Object* m_collideEffect = nullptr;
    /// A template may name an effect for its arrival; the run plays none.
    engine::Object* m_spawnParticle = nullptr;
    engine::Object* m_helpPanel = nullptr;
    engine::Object* m_helpText = nullptr;
    /// The variant of its voice.
    int m_humanID = 1;

    int m_spawnId = 0;
    int m_groupId = -1;
    bool m_bIsVehicleHuman = false;
    engine::Vec2 m_vehiclePos{0};
    /// Whether `DetectIncamera` has found it in view.
    bool isSeen = false;
    /// Whether it was in view at the last step.
    bool m_bInView = false;
    bool m_isOnFire = false;
    bool m_bAlive = true;
    bool m_bHasCarAccident = false;

    engine::Object* playerAttacking = nullptr;
    /// The wave or the ghost that took it, where the new member appears; else null.
    engine::Object* m_tornadoCauseDeath = nullptr;
    /// Where it was caught, on the map and as an anchored position.
    engine::Vec2 m_deathMapPos{0};
    engine::Vec2 m_deathAnchorPos{0};
    /// Seconds since the catch.
    float m_deathFactor = 0;
    /// For a death in which it is flung away. Every death slides, so they stay as they are.
    bool m_starToFly = false;
    float eslapedTime = 0;
};
