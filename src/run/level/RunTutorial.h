#pragma once

#include <vector>

#include "foundation/config/LevelConfig.h"
#include "run/RunParts.h"

class BaseObject;

/// The first run's lessons. Each has a short map, which comes again until the lesson is learnt, and a hint on the HUD.
class RunTutorial : public RunPart {
public:
    /// A lesson's number is also that of its hint.
    enum Step { RUN_UP = -1, CATCH, JUMP_CAR, JUMP_HOLE, GROW, FLIP_CAR, TAKE_BONUS, RAMPAGE, WAIT_FOR_FORM_END };

    Step m_tutorialStep = RUN_UP;
    /// This run began as the tutorial, whether or not it still is.
    bool m_hasJoinTutorialMode = false;

    /// Back to the start, and finds out whether the next run is the tutorial.
    void Reset();
    /// The present lesson's map, ready to be streamed.
    LevelConfig NextMap();
    /// How many zombies a lost horde comes back with.
    int RebornCount() const;

    // What the run reports, only while it is the tutorial.
    void OnPlaced(ObjectType type) const;
    void OnScrolled(const BaseObject& object);
    void OnZombieGained();
    void OnFallInto(engine::Object& hole);
    void OnCarFlipped();
    void OnReborn();
    /// True when this is the form that the tutorial hands out.
    bool OnFormStarted();
    /// After the last lesson the run goes on as an ordinary one.
    void OnFormEnded();

    /// Also takes the hint before it away.
    static void ShowTut(int tutStep);
    /// Lets the hint fade.
    static void HideTut(int tutStep);
    static void HideAllTut();

private:
    std::vector<int> GenerateTutorialMap() const;
    std::vector<PlacementObjectInfo> GenerateTutorialObjects() const;
    /// Goes on to the next lesson, if `step` is the present one; answers whether it was.
    bool Pass(Step step);

    void StartMissions() const;

    int m_tutorialStep1RebornCount = 0;
    /// The hole of the hole lesson that took a zombie. No hole counts as cleared while it is there.
    engine::Object* m_tutorialDieHole = nullptr;
};
