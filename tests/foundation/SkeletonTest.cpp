/*
 * Covers the updater that has skeleton meshes built on a worker thread and the pool that lends out
 * copies of sample avatars. Animators handed to AddSkeleton are listed once and advanced by the
 * updater, and the mesh on show may come from the current frame or the one before. The pool finds
 * its samples by their path and takes copies back on ClearAll or when their parent is hidden.
 */
#include "FoundationTest.h"
#include "foundation/skeleton/SpineAvatarPool.h"
#include "foundation/skeleton/SpineManualUpdater.h"

using engine::Animator;
using engine::Object;

namespace {

class SkeletonTest : public FoundationTest {
protected:
    SkeletonTest() {
        // 6000 units in 100 seconds are 60 a second, or one unit for each frame of 1/60 second, so
        // a mesh's x tells which frame it was built for. The clip is long enough not to start over
        // during a test.
        SetResource("Slide.anim.json", R"({"entry": "Slide", "clips": {
            "Slide": {"length": 100, "tracks": {"root": {"x": [[0, 0], [100, 6000, "linear"]]}}}}})");
    }

    /// Its rig moves one unit to the right in every frame.
    Animator& Slider() {
        auto& animator = Object::Create("slider").Add<Animator>();
        animator.SetRig(&engine::Shared<engine::Rig>(), &engine::ClipSet::Get("Slide"));
        return animator;
    }

    static SpineManualUpdater& Updater() { return *SpineManualUpdater::Instance(); }
    static const engine::RigMesh* Shown(const Animator& animator) {
        return Updater().RendererOf(animator)->ShownMesh();
    }
};

TEST_F(SkeletonTest, TheWorkersMeshIsNeverMoreThanAFrameBehind) {
    Animator& slider = Slider();
    Updater().AddSkeleton(slider);
    Updater().AddSkeleton(slider);
    ASSERT_EQ(Updater().components.size(), 1u);
    EXPECT_TRUE(Updater().components[0].isUsingThread);
    // The first frame is not checked, since the worker's first mesh may not be on show yet.
    Frames(1);
    for (int frame = 2; frame < 300; ++frame) {
        Frames(1);
        ASSERT_NE(Shown(slider), nullptr);
        // The window is centred between the two allowed frames, with 0.05 to spare on each side:
        // at frame 2 it runs from 0.95 to 2.05, so x may be 1 or 2.
        ASSERT_NEAR(Shown(slider)->parts.at(0).place.origin.x, frame - 0.5, 0.55) << "frame " << frame;
    }
}

TEST_F(SkeletonTest, AListedAnimatorWithoutTheThreadBuildsItsOwnMesh) {
    Animator& slider = Slider();
    // The entry is listed by hand with the thread turned off, and AddSkeleton must keep it as it
    // is instead of adding another.
    Updater().components = {{&slider, false}};
    Updater().AddSkeleton(slider);
    Frames(30);
    EXPECT_EQ(Updater().components.size(), 1u);
    EXPECT_FALSE(slider.IsEnabled());
    // 30 frames of 1/60 second make 0.5 seconds, so the clip advances although the animator itself
    // is disabled.
    EXPECT_NEAR(slider.ClipProgress() * slider.ClipLength(), 0.5, 0.001);
    EXPECT_EQ(Shown(slider), nullptr);
}

TEST_F(SkeletonTest, AnimatorsMayComeChangeAndGoWhileAPassRuns) {
    Animator& steady = Slider();
    Updater().AddSkeleton(steady);
    for (int round = 0; round < 200; ++round) {
        Animator& brief = Slider();
        Updater().AddSkeleton(brief);
        Frames(1);
        // The worker may still be busy with the pass of the last frame when the rig is taken away
        // and the object destroyed.
        brief.SetRig(nullptr, nullptr);
        brief.Owner().Destroy();
    }
    // 200 rounds ran one frame each, so x must be 199 or 200: the others coming and going did not
    // hold this one up.
    EXPECT_NEAR(Shown(steady)->parts.at(0).place.origin.x, 199.5, 0.55);
    Frames(1);
    EXPECT_EQ(Updater().components.size(), 1u) << "the destroyed leave the list";
}

class SpineAvatarPoolTest : public FoundationTest {
protected:
    SpineAvatarPoolTest() {
        SetResource("prefabs/SpineAvatarPool.json", R"({"SpineAvatarPool": {},
            "/Avatars": {"/Hero": {"scale": [2, 2], "Animator": {}}}, "/Dog": {"Animator": {}}})");
        SpineAvatarPool::Instance()->Init();
    }

    static SpineAvatarPool& Pool() { return *SpineAvatarPool::Instance(); }
};

TEST_F(SpineAvatarPoolTest, CopiesSamplesByTheirPathAndReusesThemAfterClearAll) {
    // Names join the path below the pool with underscores, so Hero inside Avatars is found as
    // Avatars_Hero and not as Hero.
    EXPECT_EQ(Pool().New("Hero"), nullptr);
    EXPECT_FALSE(Pool().Owner().At("Dog").IsActive());
    Animator* hero = Pool().New("Avatars_Hero");
    // The sample has scale 2, but a copy starts at 1.
    EXPECT_EQ(hero->Owner().scale, engine::Vec2(1));
    EXPECT_NE(Pool().New("Avatars_Hero"), hero);

    Pool().ClearAll();
    // Dog is asked for first to show that a returned copy is reused only for its own sample.
    EXPECT_NE(Pool().New("Dog"), hero);
    EXPECT_EQ(Pool().New("Avatars_Hero"), hero);
    EXPECT_TRUE(hero->Owner().IsActive());
}

TEST_F(SpineAvatarPoolTest, ACopyReturnsWhenItsParentIsHidden) {
    Object& frame = Object::Create("frame");
    Animator* dog = Pool().New("Dog", &frame);
    Frames(1);
    EXPECT_EQ(dog->Owner().Parent(), &frame);

    frame.SetActive(false);
    // The copy is given a frame to leave its hidden parent; after that it is inactive, has no
    // parent and is the next one handed out.
    Frames(1);
    EXPECT_EQ(dog->Owner().Parent(), nullptr);
    EXPECT_FALSE(dog->Owner().IsActive());
    EXPECT_EQ(Pool().New("Dog"), dog);
}

}  // namespace
