/*
 * Runs the animator's state machine on a small set of clips written for these tests. Each test
 * sets triggers and bools or plays a clip directly, steps frames, and reads the clip's name, the
 * built mesh or the calls noted by the Probe on the same object.
 */
#include "engine/animation/Animator.h"

#include "Probe.h"

using namespace engine;

namespace {

class AnimatorTest : public EngineTest {
protected:
    Animator& MakeActor() {
        // Jump raises the root to 100 over half a second and puts Kid at x 7. Heavy blocks the way
        // into Jump, and Jump leaves for Run when it has played through.
        SetResource("Test/Actor.anim.json", R"({"triggers": ["Jump", "Die"], "bools": ["Heavy"], "entry": "Run",
            "clips": {
                "Run": {"length": 1, "loop": true},
                "Jump": {"length": 0.5, "clears": ["Jump"], "tracks": {"root": {"y": [[0, 0], [0.5, 100, "linear"]]},
                                                                       "@Kid": {"x": 7}}},
                "Spin": {"length": 0.1, "loop": true, "events": [[0.05, "Ping"]]},
                "Die": {"length": 0.2, "final": true, "events": [[0.1, "Ping"], [0.2, "Ping"]]}},
            "transitions": [{"from": "*", "to": "Die", "when": ["Die"]},
                            {"from": "*", "to": "Jump", "when": ["Jump", "!Heavy"]},
                            {"from": "Jump", "to": "Run", "exit": 1}]})");
        return Make(R"({"Probe": {}, "Animator": {"rig": "Art/Cast/Zombie1", "clips": "Test/Actor"}, "/Kid": {}})")
            .Require<Animator>();
    }

    Animator& animator = MakeActor();
};

TEST_F(AnimatorTest, ATriggerWaitsUntilItIsTaken) {
    animator.SetEnabled(false);
    animator.SetTrigger("Jump");
    animator.SetBool("Heavy", true);
    // The trigger was set while the animator was off and is then held up by Heavy. It must survive
    // both, since nothing sets it again before the jump below.
    Wait(1);
    animator.SetEnabled(true);
    Wait(1);
    EXPECT_EQ(animator.ClipName(), "Run");

    animator.SetBool("Heavy", false);
    // 15 frames are 0.25 seconds, half of the linear rise to 100, hence a lift of 50.
    Frames(15);
    RigMesh mesh;
    animator.BuildMesh(mesh);
    const int body = animator.GetRig()->IndexOf("body");
    EXPECT_NEAR(mesh.parts[body].place.origin.y - animator.GetRig()->parts[body].joint.y, 50, 0.1);

    animator.SetTrigger("Jump");
    animator.Play("Jump");
    // Play does not restart the running jump: 15 + 18 frames make 0.55 seconds, past its length of
    // 0.5. The trigger must be spent as well, or Run would lead straight back to Jump.
    Frames(18);
    EXPECT_EQ(animator.ClipName(), "Run");
}

TEST_F(AnimatorTest, AnEventFiresOnceAlsoInALongFrame) {
    animator.Play("Spin");
    app->Frame(0.75F);
    EXPECT_EQ(Taken(), Calls{"Made ping"});

    animator.SetTrigger("Die");
    // Both events of Die lie inside this one frame, the second exactly at the clip's end, and both
    // must fire.
    app->Frame(0.75F);
    animator.SetTrigger("Jump");
    Wait(1);
    EXPECT_EQ(Taken(), (Calls{"Made ping", "Made ping"}));
    EXPECT_EQ(animator.ClipName(), "Die");
}

TEST_F(AnimatorTest, SwitchingOffResetsItEvenFromItsOwnEvent) {
    Object& actor = animator.Owner();
    animator.Play("Jump");
    Frames();
    EXPECT_EQ(actor.At("Kid").position.x, 7);

    // Switches the actor off from inside the first Ping, so the second one, at 0.2, must not come.
    actor.Get<Probe>()->react = [&](const std::string&) { actor.SetActive(false); };
    animator.SetTrigger("Die");
    animator.SetBool("Heavy", true);
    animator.speed = 3;
    app->Frame(0.75F);
    EXPECT_EQ(Taken(), Calls{"Made ping"});

    actor.SetActive(true);
    // Back at the entry clip with speed, bools and the child moved by Jump all reset.
    EXPECT_EQ(animator.ClipName(), "Run");
    EXPECT_EQ(animator.ClipLength(), 1);
    EXPECT_EQ(animator.speed, 1);
    EXPECT_FALSE(animator.GetBool("Heavy"));
    EXPECT_EQ(actor.At("Kid").position.x, 0);
}

}  // namespace
