#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/scene/Object.h"
#include "foundation/statistics/FormCounters.h"
#include "foundation/statistics/Printable.h"

/// A zombie that reports a long run, as the statistics see it.
struct RunningZombie {
    engine::Weak<engine::Object> object;
    /// Reads the zombie's flag; asked only while `object` lives and is active.
    std::function<bool()> HasTriggerRun;
};

/// The counters and the times of the current run. Times are local; nothing here is saved.
class SESSION_DATA : public FormCounters, public Printable<SESSION_DATA> {
public:
    std::vector<RunningZombie> zombieRunOverTime;
    engine::DateTime completeOneStar;
    engine::DateTime completeTwoStar;
    engine::DateTime completeThreeStar;

    /// Zeroes the counters and starts the run's clock. The times of the stars stay.
    void ResetSession();

    /// Notes that star 1, 2 or 3 is reached now; other values do nothing.
    void TriggerCompleteMissionStar(int star);
    /// The time from the run's start to star 1, 2 or 3 as a readable text; that of no time for other values.
    std::string GetTimeDoneStar(int star) const;
    /// How long the run has lasted so far.
    engine::TimeSpan GetSessionEndTime() const;

    /// Lists a zombie; from five on, those that no longer run are dropped, and four that still do start the list anew.
    void AddRunningZombie(RunningZombie zombie);

    /// This run's progress in a quest; -1 for one that the run's counters do not answer.
    int Progress(idQuest id) const;

private:
    engine::DateTime sessionBeginTime;
    engine::DateTime sessionEndTime;  ///< Never set: a run's length is measured when it is asked for.
};
