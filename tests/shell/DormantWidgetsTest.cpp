/*
 * Exercises camera shakes, sprite sequences, reward flights, link highlighting and the debug
 * layer, each on objects built from JSON snippets or on a launched scene. Time moves on only
 * through Frames and Wait, so the checks fall at chosen moments of an animation. Callbacks add to
 * local counters, which lets a test tell a missing call from a doubled one.
 */
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/config/LevelConfig.h"
#include "shell/camera/CameraShake.h"
#include "shell/debug/DebugLayer.h"
#include "shell/rewardmotion/BundleRewardMovement.h"
#include "shell/rewardmotion/MoveAnims.h"
#include "shell/rewardmotion/StartAnims.h"
#include "shell/rewardmotion/ZoomBounceAnim.h"
#include "shell/widgets/MAnim.h"
#include "shell/widgets/OpenHyperLink.h"
#include "support/GameTest.h"

using namespace engine;

using DormantWidgetsTest = GameTest;

TEST_F(DormantWidgetsTest, AShakeStaysWithinItsMagnitudeAndPutsTheCameraBack) {
    // The start at (3, 4) lies far from zero on purpose: the limit of 0.1 below is measured on the
    // camera's own coordinates, so a running shake has to move it around the origin, and only the
    // end brings back (3, 4).
    Object& camera = Make(R"({"pos": [3, 4], "Camera": {}, "PerlinShake": {"speed": 7}, "RandomShake": {}})");
    Frames();
    for (CameraShake* shake : camera.GetAllInChildren<CameraShake>()) {
        shake->test = true;
        float furthest = 0;
        for (int frame = 0; frame < 25; ++frame) {
            Frames();
            furthest = std::max({furthest, std::abs(camera.position.x), std::abs(camera.position.y)});
        }
        // The lower bound rejects a shake that hardly moves the camera, which the upper bound
        // alone would let pass.
        EXPECT_THAT(furthest, testing::AllOf(testing::Gt(0.005), testing::Le(0.1001)));
        Wait(0.2F);
        EXPECT_EQ(camera.position, Vec2(3, 4));
    }
}

TEST_F(DormantWidgetsTest, ACountedSequenceEndsEmpty) {
    auto& anim = Make(R"({"Image": {}, "MAnim": {"_spritesSequence": ["Art/Ui/Icons/coin", "Art/Ui/Icons/gem"]}})")
                     .Require<MAnim>();
    // Two rounds of two sprites make four steps. At 0.35 s the last of them, the gem, must still
    // show, and at 0.45 s the sequence must be over, with the image left transparent.
    anim.SetLoop(2, false);
    Wait(0.35F);
    EXPECT_EQ(anim.GetCurrentSprite(), &Picture::Get("Art/Ui/Icons/gem"));
    EXPECT_FALSE(anim.IsAnimOver());
    Wait(0.1F);
    EXPECT_TRUE(anim.IsAnimOver());
    EXPECT_EQ(anim.Owner().Require<Image>().color.a, 0);
}

TEST_F(DormantWidgetsTest, TheTestSceneAlignsItsPriceAndLightsItsLink) {
    Launch("TestWidgets");
    Frames(2);
    const Rect amount = World::Find("AlignGroup/amount")->WorldRect();
    const Rect icon = World::Find("AlignGroup/icon")->WorldRect();
    // The icon begins 10 to the right of where the amount ends, and the two together are centred
    // on Price, so a wider amount has to shift both.
    EXPECT_NEAR(icon.min.x - amount.max.x, 10, 0.01);
    EXPECT_NEAR(amount.Union(icon).Center().x, World::Find("Price")->WorldPosition().x, 0.01);

    auto* link = World::Find<OpenHyperLink>();
    for (const auto& [offset, lit] : {std::pair{60.0F, true}, {-100.0F, false}}) {
        Input::SendMove(Screen::FromWorld(link->Owner().WorldPosition() + Vec2{offset, 0}));
        Frames();
        EXPECT_EQ(link->isLinkHighlighted(), lit);
    }
}

TEST_F(DormantWidgetsTest, EachItemOfARewardArrivesOnceAndThoseBeyondThePoolAreLeftOut) {
    auto& movement = Make(R"({"BundleRewardMovement": {"numberOfImagePool": 3}})").Require<BundleRewardMovement>();
    Object& target = Make(R"({"pos": [100, 200]})");
    Frames();
    int arrived = 0;
    // Both flights below share this counter and target, so the second count continues from the
    // first.
    RewardFlight flight{{},
                        &target,
                        std::make_shared<BounceAnim>(),
                        std::make_shared<MoveLinearAndFade>(),
                        std::make_shared<ZoomBounceAnim>(),
                        0.2F,
                        0.3F,
                        0.2F,
                        [&] { ++arrived; }};
    const Picture& coin = Picture::Get("Art/Ui/Icons/coin");
    movement.DoAnimRewardMovement(coin, 5, flight);
    Wait(4);
    // Five items are asked for but the pool holds three, so three arrivals are expected. The two
    // of the next flight bring the count to 5.
    EXPECT_EQ(arrived, 3);

    flight.startAnim = std::make_shared<RandomScaleUpAnim>(40);
    flight.moveAnim = std::make_shared<MoveSplineAndFade>();
    movement.DoUIAnimRewardMovement(coin, 2, Object::Create("Canvas"), flight);
    Wait(2);
    EXPECT_EQ(arrived, 5);
    // Arrivals must leave no trace: the target is back at its normal scale and no image object is
    // left in the scene.
    EXPECT_EQ(target.scale, Vec2{1});
    EXPECT_EQ(World::Find("ImageSpriteObject"), nullptr);
}

TEST_F(DormantWidgetsTest, AMoveOnACanvasFadesWhatItemItGetsAndCallsBackWhenItHasFaded) {
    const std::shared_ptr<const IAnimMovingTween> moves[] = {std::make_shared<MoveLinearAndFade>(0, 0.5F),
                                                             std::make_shared<MoveSplineAndFade>(0, 0.5F)};
    // The items are one without a graphic, an image, a text, and a parent whose only text sits on
    // a child, so the fade has to reach children as well.
    for (const char* item : {"{}", R"({"Image": {}})", R"({"Text": {"text": "+5"}})", R"({"/label": {"Text": {}}})"}) {
        for (const auto& move : moves) {
            SCOPED_TRACE(item);
            Object& moving = Make(item);
            Object& target = Make(R"({"pos": [100, 0]})");
            int arrived = 0;
            move->DoUIMoveAnim(moving, target, 0.3F, [&] { ++arrived; });
            Wait(0.25F);
            // 0.25 s is still short of the 0.3 s given to the move, so a callback by now would be
            // too early.
            EXPECT_EQ(arrived, 0);
            Wait(1);
            EXPECT_EQ(arrived, 1);
            // For the item without a graphic this loop checks nothing; there only the single
            // callback counts.
            for (const Graphic* graphic : moving.GetAllInChildren<Graphic>()) EXPECT_EQ(graphic->color.a, 0);
        }
    }
}

TEST_F(DormantWidgetsTest, TheDebugSceneChoosesItsOneObjectFromAList) {
    Launch("Debug");
    Wait(4);
    EXPECT_TRUE(Driver::ShowsText("16.7 ms (60 fps)"));
    for (const char* path : {"btnDebug", "Expanded/Type", "DropdownRow3"}) driver.Click(path);
    const DebugLayer& layer = *World::Find<DebugLayer>();
    LevelConfig level;
    // A type alone is not enough: the map loads only after a size is chosen and btnMode0 is
    // pressed, and pressing that button again turns it off.
    EXPECT_FALSE(layer.LoadDebugMap(level));

    for (const char* path : {"Expanded/Size", "DropdownRow2", "btnMode0"}) driver.Click(path);
    EXPECT_TRUE(layer.LoadDebugMap(level));
    EXPECT_EQ(level.HeightMap, "00000011111100000011111");
    ASSERT_EQ(level.PlacementObjects.size(), 3U);
    EXPECT_EQ(level.PlacementObjects[2].MapX, 6);

    driver.Click("btnMode0");
    EXPECT_FALSE(layer.LoadDebugMap(level));
}
