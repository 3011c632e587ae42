/*
 * Checks routines and tweens against game time, real time, and the switching off or destruction of
 * their object. The routines leave notes around their waits through one probe, and the order of
 * those notes shows when each one resumed.
 */
#include "Probe.h"
#include "engine/routines/Tween.h"

using namespace engine;

namespace {

class RoutineTest : public EngineTest {
protected:
    Probe& probe = Object::Create("P").Add<Probe>();

    template <class Pause>
    Routine Around(Pause pause) {
        probe.Note("before");
        co_await pause;
        probe.Note("after");
    }

    Routine Nested() {
        co_await Around(Seconds{0.5F});
        probe.Note("outer");
    }

    // Takes a pointer because the handle is assigned only after StartRoutine returns, by which
    // time the routine has already run to its first wait. Stop does not cut in at once: the code
    // runs on to the next wait and ends there.
    Routine StopsItself(const RoutineHandle* handle) {
        co_await NextFrame{};
        handle->Stop();
        probe.Note("stopped");
        co_await NextFrame{};
        probe.Note("too far");
    }

    static Routine Throws() {
        co_await NextFrame{};
        throw Error("lost");
    }
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitAndThenOnGameTime) {
    const RoutineHandle handle = probe.StartRoutine(Nested());
    EXPECT_EQ(Taken(), Calls{"P before"});
    // One frame short of the 30 that make half a second.
    Frames(29);
    // Game time stands still from here, so only the wait in real seconds can end during the next
    // two seconds.
    Time::SetScale(0);
    probe.StartRoutine(Around(RealSeconds{0.1F}));
    Wait(2);
    EXPECT_EQ(Taken(), (Calls{"P before", "P after"}));
    Time::SetScale(1);
    // The thirtieth frame ends the inner wait, and the outer routine goes on in the same frame.
    Frames();
    EXPECT_EQ(Taken(), (Calls{"P after", "P outer"}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, EndsByHandleFromInsideOrWithItsObject) {
    RoutineHandle handle;
    handle = probe.StartRoutine(StopsItself(&handle));
    Frames(3);
    EXPECT_EQ(Taken(), Calls{"P stopped"});

    probe.StartRoutine(Nested());
    probe.Owner().SetActive(false);
    // Started on an inactive object, it does not even reach its first note. Switching the object
    // on again revives neither routine.
    probe.StartRoutine(Nested());
    probe.Owner().SetActive(true);
    Wait(1);
    EXPECT_EQ(Taken(), Calls{"P before"});
}

TEST_F(RoutineTest, WaitsForAConditionOrForTheDrawing) {
    bool ready = false;
    probe.StartRoutine(Around(Until([&] { return ready; })));
    probe.StartRoutine(Around(EndOfFrame{}));
    // The drawing comes before the routine waiting for the end of the frame, while the one with
    // the unmet condition stays silent.
    app->Frame(Time::FRAME, [&] { probe.Note("draw"); });
    EXPECT_EQ(Taken(), (Calls{"P before", "P before", "P draw", "P after"}));
    ready = true;
    Frames();
    EXPECT_EQ(Taken(), Calls{"P after"});
}

TEST_F(RoutineTest, AnExceptionReachesWhoeverRunsTheFrame) {
    probe.StartRoutine(Throws());
    EXPECT_THROW(Frames(), Error);
}

TEST_F(RoutineTest, TweensOutliveSwitchingOffButNotDestruction) {
    Object& object = probe.Owner();
    // The elastic ease overshoots on its way, yet the end value must be hit exactly, with the
    // object switched off throughout.
    Tween::Move(object, {0.1F, 7.7F}, 0.33F).SetEase(Ease::OutElastic).OnComplete([&] { probe.Ping(); });
    // Due after one second, but its object is destroyed after half of that, so it must never run.
    Tween::Delay(&object, 1, [] { FAIL(); });
    object.SetActive(false);
    Wait(0.5F);
    EXPECT_EQ(object.position, Vec2(0.1F, 7.7F));
    EXPECT_EQ(Taken(), Calls{"P ping"});
    object.Destroy();
    Wait(1);
}

TEST_F(RoutineTest, OfTwoTweensOnOneValueTheLaterWins) {
    float value = 0;
    Tween::Value(nullptr, 0, 1, 1, [&](float v) { value = v; });
    Tween::Value(nullptr, 10, 20, 1, [&](float v) { value = v; }).SetEase(Ease::Linear);
    Wait(0.5F);
    // Halfway from 10 to 20. The first tween would write other values to the same variable, so the
    // later one must write last in each frame.
    EXPECT_NEAR(value, 15, 0.01);
}

TEST_F(RoutineTest, ATweenStartsFromWhereItsValueIsAfterTheDelay) {
    float value = 0;
    Tween::To(nullptr, value, 10, 1).SetDelay(1).SetEase(Ease::Linear).SetLoops(2, Tween::Loop::PingPong).OnRealTime();
    Time::SetScale(0);
    Wait(0.5F);
    // Changed during the delay, so the tween has to start from 4 and not from the 0 it was made
    // with.
    value = 4;
    Wait(1);
    // 1.5 real seconds have passed, one of them delay: halfway from 4 to 10 is 7. The second loop
    // then runs back to 4.
    EXPECT_NEAR(value, 7, 0.01);
    Wait(2);
    EXPECT_EQ(value, 4);
}

}  // namespace
