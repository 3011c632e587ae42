#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "foundation/defines/GameEnums.h"

class BaseController;
class BasePlayerObject;
class IngameView;
class StarterItemEntry;
class ThemeValue;
class UILeaderBoardScrollViewAdapter;
class ZombieObject;
struct RunParts;

/// The front door of a run: its state, the transitions between menu, play, pause and end, and all that the screens, the
/// world and the horde ask of it. The work is done by its `RunParts`. It lives as long as the main scene.
///
/// Map positions are in map units, with the head of the horde near x 0; anchored positions are in canvas pixels.
class Gameplay : public engine::Component {
public:
    /// The physics advances only in the game step, so it stands still in menus, pauses and shows.
    static constexpr bool MANUAL_PHYSIC = true;

    bool m_bEnded = false;          ///< The run is over, or none has begun since the scene did.
    bool m_bPausing = false;        ///< The run is paused, or the menu is up.
    bool m_bBusing = false;         ///< The world stands still for a transformation show.
    bool m_bTutorialMode = true;    ///< This is the first launch's tutorial run.
    bool m_bHasBuffCard = false;    ///< The player owned a starter item when play was last pressed.
    bool isEndBonus = false;        ///< True from the end of a form until the next one starts.
    BonusType bonusCheckMission{};  ///< The form that missions count for.
    int countZombieDeath = 0;       ///< Zombies lost since the last one joined; sizes the second chance.
    int zombieInitCount = 0;        ///< Written by the menu's test control; it changes nothing.
    /// By ConsumeType: the starter item is active in the next or the present run.
    std::vector<bool> m_markStarterItems;
    std::vector<StarterItemEntry*> m_starterItems;
    /// The horde that waits in the menu.
    std::vector<ZombieObject*> m_initZombieList;
    IngameView* ingameView = nullptr;
    UILeaderBoardScrollViewAdapter* scvLeaderBoard = nullptr;

    static void Describe(engine::TypeInfo& type);
    /// Null while the main scene is not loaded.
    static Gameplay* Instance();

    Gameplay();
    ~Gameplay() override;

    /// For the classes of this folder, and for tools and tests that look inside.
    RunParts& Parts() const { return *m_parts; }

    // The state.
    bool IsPlaying() const { return !m_bPausing && !m_bEnded; }
    bool IsBusing() const { return m_bBusing; }
    bool BEnded() const { return m_bEnded; }
    bool HasBuffCard() const { return m_bHasBuffCard; }
    bool HasWonMission() const { return m_hasWinMission; }
    /// No contact kills a member for a while after a revive.
    bool isInRebornBuff() const;
    bool IsGodMode() const;
    bool ShouldShowBanner() const { return true; }
    bool IsStarterItemMarked(ConsumeType item) const;

    // Into a run and out of it.
    /// Enters the menu, or starts the tutorial run at the first launch.
    void EnterGame();
    /// Clears the starter marks and answers whether the player owns a starter item.
    bool CheckBuffAndEnterGame();
    void PlayGame(const engine::Action& callback = {});
    void OnPauseGame(bool b);
    void ResumeFromIGM();
    void BackFromIGM();
    /// The horde is gone: offers the second chance the first time, and closes the run the second.
    void EndGame(bool bWin);
    /// Sends the UFO with that many zombies; -1 means as many as the plain horde starts with. Always true.
    bool OnReborn(int birdReborn = -1, bool bInvisible = true);
    /// Records the result and forgets the run. It credits nothing to the player.
    void Exit();
    /// Records the result of a run that has not exited yet, as its exit will; once it has, the record is left as the
    /// exit wrote it. For a quit that closes a won run before its exit.
    void RecordResultBeforeExit();
    /// `Exit`, and back to the menu.
    void ResetGame();
    /// All three stars are reached: only the physics goes on, and taps are ignored.
    void EndMission() { m_hasWinMission = true; }
    /// The tutorial run goes on as an ordinary one, and is not played again.
    void EndTutorial();
    /// Leaves a run for the menu without a result.
    void OnQuit();
    /// Game time stands while a run is paused, and at no other time.
    void UpdateTimeScale();

    // The screens.
    void CheckStatusMissionProgress() const;
    void CheckShowBanner() const;
    void ShowLeaderBoard();
    void ShowWarningMovingCar();
    /// Takes half a second.
    void HideWarningMovingCar();

    // Scale, speed and scroll.
    float CanvasScale() const { return m_mainCanvas->scale.x; }
    /// World units to a map unit.
    float GameUnitScaled() const;
    /// The run speed, in map units a second.
    float GetCurrenMoveXSpeed() const;
    /// The farthest that the head may advance in this step.
    float MaxChop() const;
    /// The horde has entered the next zone.
    void IncreaseSpeed();
    /// Switches the rider's extra speed on or off.
    void GainMotorSpeedUp(bool gain);
    /// The length of the present step, in seconds.
    float dtGameTime() const;
    /// The distance run.
    float mapWeight() const;
    /// How far the camera has drifted past a blocked horde.
    float stuckWeight() const;
    /// The jump ticks (hundredths of a map unit at the nominal speed) since the run began.
    int relativePlayTimeStep() const;
    /// The number of zone changes passed.
    int realTunnelIdx() const;
    int zoneIdx() const;
    /// Shakes the world for at least that many seconds.
    void DoShake(float duration);

    // The horde.
    /// At most 100, but for the giant: its life has no limit, and what is over 100 is lost when the form ends.
    int CountZombie() const;
    /// Null when the horde is gone.
    BasePlayerObject* GetHeadZombie() const;
    int GetZomForce(BasePlayerObject* zom) const;
    void SignalGainZombie(engine::Vec2 mapPos);
    void SignalKillZombie(BasePlayerObject* zomObject, DeathReason reason);
    /// Rebuilds the menu's horde; does nothing while a run plays.
    void CreateInitZombie();
    void AddToInitZombieList(ZombieObject* zom);
    /// Whether a member at that anchored position, `padX` being half its width, stands on ground or on a vehicle.
    bool IsInGround(engine::Vec2 pos, float padX) const;
    /// Lifts a member that has sunk into the ground.
    void FixObjectInGround(BasePlayerObject* obj) const;

    // The forms.
    BonusType currentBonusType() const;
    /// Starts a form, or returns to the plain horde for None.
    void OnGainBonus(BonusType bonusType);
    void OnEndBonus();
    /// From -1 (locked) to 3; always 2 in the tutorial.
    int GetBonusLevel(BonusType bonusType) const;
    /// Call it with the index of a skill upgrade that was just bought.
    void UpdateBonusLevel(int bonusIdx);

    // The world.
    /// The parent of every object of the run.
    engine::Object& objectHolder() const { return *m_objectHolder; }
    /// An active object of the pool for that class, under the holder; null when there is no such pool.
    template <class T>
    T* SpawnGameObject() {
        const engine::Object* object = SpawnOfClass(engine::TypeInfo::Of<T>().Name());
        return object ? object->Get<T>() : nullptr;
    }
    /// Places coins: kind 0 is an L, 1 an arc, any other the layout of that index (-1 for any).
    void CreateGoldGroup(int groupType, engine::Vec2 mapPos, int diamondGroupIndx);
    /// Takes the zone-change scenery down and arms its triggers again.
    void HideTransitionTheme();

    // Coins and counters.
    void GainDiamon(int val, int groupId);
    /// Counts a coin as taken; true when it was its group's last.
    bool SignalGroup(int groupId);
    int GetExtraPerfectCoin() const;
    /// Draws how many zombies the equipped birds would bring back. The revive does not ask.
    int BirdReborn() const;
    /// One draw each: whether the vehicle, or the bomb, that a member hit turns into coins.
    bool RandomCoinCar() const;
    bool RandomCoinBomb() const;
    void StatisticJump(bool bLongJump);
    void StatisticDustbins();
    void StatisticCar();
    void StatisticBonus();
    void StatisticSkipCar(int no);

    // Hats, themes and starter items.
    /// The ids of the hats that members wear now, one entry for each wearer.
    std::vector<std::string>& WearingHatId();
    /// The ids of the equipped hats, in the catalogue's order.
    std::vector<std::string>& EquippedHatIdx();
    /// Takes every hat off and reads the equipped ones anew.
    void UpdateEquippedHats();
    /// The hat's position in the catalogue, or -1.
    int GetHatIndex(std::string_view hat) const;
    void AddHatFromShop(const std::string& hatId);
    void RemoveHatFromShop(const std::string& hatId);
    void BackFromShop();
    /// Spends one of that starter item, if the player has one, and marks it.
    void OnUseComsumeObject(int slot);
    /// Shows the current theme; with `resetTheme` that is the one the player selected.
    void GetTheme(bool resetTheme);
    /// Goes on to the next theme that the player owns.
    void ChangeTheme();
    int CurrentThemeGroundTileIndex() const;
    /// Null until a theme with a palette has been shown.
    ThemeValue* currentActiveTheme() const;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnAppPause(bool paused) override;

    void Reset();
    void PutObjectsAway();
    void ShowFirstScreen();
    void OfferSecondChance();
    void EndForGood();
    void ShowReachedTargets();
    engine::Object* SpawnOfClass(std::string_view className);

    std::unique_ptr<RunParts> m_parts;
    engine::Object* m_mainCanvas = nullptr;
    engine::Object* m_objectHolder = nullptr;
    /// Shown between the end of a run and the menu.
    engine::Object* m_playButton = nullptr;

    bool m_hasWinMission = false;
    bool hasShowSecondChance = false;
    bool hasReborn = false;
    bool isBackFromIGM = false;  ///< The player left by the pause dialog, so no second chance is offered.
    /// The record holds the last run's result; false from the start of a run to its exit. `m_bEnded` cannot tell this,
    /// since the reset to the menu clears it.
    bool m_resultRecorded = true;
    bool isFirstStartGame = false;
    bool isFirstOpenLeaderboard = true;
    /// Once it is above 0, a reset leads to the menu although the tutorial is not done.
    int isPlayGameCount = 0;
};
