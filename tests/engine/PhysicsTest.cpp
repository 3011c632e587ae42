/*
 * Checks the physics step and the casts on small scenes made from JSON. Contacts and triggers are
 * noted by Probe components and read back with Taken, whose order matters in the comparisons.
 * Simulate works on velocities and contacts only, so the tests move objects by setting their
 * positions.
 */
#include "engine/physics/Physics.h"

#include "Probe.h"

using namespace engine;

namespace {

constexpr float STEP = 0.015F;

class PhysicsTest : public EngineTest {
protected:
    Object& MakeRunner() {
        // The circle's offset equals its radius, so the object's position is the point where it
        // touches the ground.
        return Make(R"({"tag": "Runner", "Probe": {}, "RigidBody": {"gravityScale": 120},
                        "CircleCollider": {"radius": 30, "offset": [0, 30], "layer": "Runner"}})");
    }

    /// Its top lies at height 0, and is made of three edges.
    Object& MakeGround() {
        return Make(R"({"tag": "Ground", "EdgeCollider": {"edgeRadius": 5, "layer": "Ground",
                        "points": [[-600, -5], [50, -5], [100, -5], [600, -5]]}})");
    }
};

TEST_F(PhysicsTest, FiltersVelocitiesAndMovesNothing) {
    Object& runner = MakeRunner();
    auto& body = runner.Require<RigidBody>();
    body.velocity = {1400, 0};
    Physics::Simulate(0.02F);
    EXPECT_NEAR(body.velocity.x, 1400, 0.1);
    // One step of gravity: 9.81 * 120 * 0.02 is about 23.5 downwards.
    EXPECT_NEAR(body.velocity.y, -9.81 * 120 * 0.02, 0.01);
    EXPECT_EQ(runner.position, Vec2{0});

    MakeGround();
    Physics::Simulate(0.02F);
    EXPECT_NEAR(body.velocity.x, 1400, 0.1);
    EXPECT_NEAR(body.velocity.y, 0, 0.01);

    // Switching the object off and on clears its velocity, so a reused object starts at rest.
    runner.SetActive(false);
    runner.SetActive(true);
    EXPECT_EQ(body.velocity, Vec2{0});
}

TEST_F(PhysicsTest, GroundThatSlidesPastIsOneContactWhateverItsEdges) {
    Object& runner = MakeRunner();
    // A second runner on the same ground whose probe is off, so its contacts must leave no notes.
    MakeRunner().Get<Probe>()->SetEnabled(false);
    Object& ground = MakeGround();
    for (int step = 0; step < 40; ++step) {
        // 40 steps of 6 move the ground by 240, which takes the joints at 50 and 100 past the
        // runner at x 0.
        ground.position.x -= 6;
        // Enabling a collider that is already on must not begin its contact again.
        ground.Require<Collider>().SetEnabled(true);
        Physics::Simulate(STEP);
    }
    EXPECT_EQ(Taken(), Calls{"Made begin Ground"});
    runner.position.y = 20;
    Physics::Simulate(STEP);
    EXPECT_EQ(Taken(), Calls{"Made end Ground"});
}

TEST_F(PhysicsTest, AChildsTriggerTellsItsOwnObjectAndTheBodys) {
    Make(R"({"Probe": {}, "RigidBody": {"kind": "kinematic"},
             "/Radar": {"tag": "Radar", "pos": [200, 0], "Probe": {}, "CircleCollider": {"radius": 50, "isTrigger": true}}})");
    // The coin spans x 230 to 250 and the radar 150 to 250, so they overlap. The radar has no body
    // of its own, so its parent with the RigidBody is told as well.
    Object& coin = Make(
        R"({"tag": "Coin", "pos": [240, 0], "Probe": {}, "CapsuleCollider": {"size": [20, 60], "isTrigger": true}})");
    coin.name = "Coin";
    Physics::Simulate(STEP);
    EXPECT_EQ(Taken(), (Calls{"Radar enter Coin", "Made enter Coin", "Coin enter Radar"}));
    coin.SetActive(false);
    Physics::Simulate(STEP);
    // The coin was switched off, so only the other side hears of the exit.
    EXPECT_EQ(Taken(), (Calls{"Radar exit Coin", "Made exit Coin"}));
}

TEST_F(PhysicsTest, AReceiverThatWasReusedMeanwhileLosesItsEventsButTheOtherSideKeepsThem) {
    Object& bomb = Make(R"({"tag": "Bomb", "Probe": {}, "BoxCollider": {"size": 40}})");
    bomb.name = "Bomb";
    // Runs inside the bomb's first event. After going off and on, the bomb counts as a new object,
    // so its event about the second runner is dropped, while that runner still gets its own.
    bomb.Get<Probe>()->react = [&](const std::string&) {
        bomb.SetActive(false);
        bomb.SetActive(true);
        bomb.position.x = 900;
    };
    MakeRunner().name = "A";
    MakeRunner().name = "B";
    Physics::Simulate(STEP);
    EXPECT_EQ(Taken(), (Calls{"Bomb begin Runner", "A begin Bomb", "B begin Bomb"}));
}

TEST_F(PhysicsTest, CastsSeeTeleportsLayersAndOverlaps) {
    Object& wall = Make(R"({"size": [40, 200], "BoxCollider": {"layer": "Obstacle"}})");
    const LayerMask obstacles = PhysicsLayer::Mask({"Obstacle"});
    Physics::Simulate(STEP);
    // No step follows this move, so the casts have to pick up the new position themselves.
    wall.position.x = 300;
    // The wall is 40 wide and centred at 300, so its face is at 280. The box of 60 below stops 30
    // earlier, at 250.
    EXPECT_NEAR(Physics::Raycast({0, 0}, {1, 0}, 500, obstacles).distance, 280, 2);
    EXPECT_NEAR(Physics::BoxCast({0, 0}, {60, 60}, {1, 0}, 500, obstacles).distance, 250, 2);
    EXPECT_FALSE(Physics::Raycast({0, 0}, {1, 0}, 270, obstacles));
    EXPECT_FALSE(Physics::Raycast({0, 0}, {1, 0}, 500, PhysicsLayer::Mask({"Ground", "Moving"})));
    // This box starts inside the wall, which counts as a hit at distance 0.
    const CastHit inside = Physics::BoxCast({290, 0}, {10, 10}, {-1, 0}, 5, obstacles);
    EXPECT_EQ(inside.collider, wall.Get<Collider>());
    EXPECT_EQ(inside.distance, 0);
}

}  // namespace
