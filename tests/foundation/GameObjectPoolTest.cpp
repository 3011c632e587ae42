/*
 * Checks a pool that copies sample objects placed below it. The fixture adds two samples, names a
 * default holder for the copies and runs a frame, in which the pool takes in and hides its
 * samples. After that New() hands out copies, and ClearAll() frees them for use again.
 */
#include "foundation/pools/GameObjectPool.h"

#include "FoundationTest.h"

using engine::Object;

namespace {

struct Tile : engine::Component {};

class GameObjectPoolTest : public FoundationTest {
protected:
    // The members declared below are created before this body runs, so the pool and holder exist
    // here. The samples must be children of the pool before the first frame.
    GameObjectPoolTest() {
        Object::Create("Tile", &pool.Owner()).Add<Tile>();
        Object::Create("Wide", &pool.Owner()).Add<Tile>();
        pool.SerDefaultHolder(&holder);
        Frames(1);
    }

    GameObjectPool& pool = Object::Create("pool").Add<GameObjectPool>();
    Object& holder = Object::Create("holder");
};

TEST_F(GameObjectPoolTest, CopiesItsHiddenSamplesOnly) {
    EXPECT_FALSE(pool.Owner().At("Tile").IsActiveSelf());
    // Added after the pool has taken in its samples, so it is not one of them and cannot be
    // copied.
    Object::Create("Late", &pool.Owner()).Add<Tile>();
    EXPECT_EQ(pool.New<Tile>("Late"), nullptr);

    Tile* tile = pool.New<Tile>();
    // A parent given in the call goes before the default holder.
    Tile* wide = pool.New<Tile>("Wide", &pool.Owner());
    EXPECT_EQ(tile->Owner().Path(), "holder/Tile(Clone)");
    EXPECT_EQ(wide->Owner().Path(), "pool/Wide(Clone)");
    std::vector<Tile*> inUse;
    pool.QueryActivated(inUse);
    EXPECT_EQ(inUse, (std::vector{tile, wide}));
}

TEST_F(GameObjectPoolTest, AFreedCopyComesBackUnscaledWhereItWas) {
    Tile* first = pool.New<Tile>();
    EXPECT_NE(pool.New<Tile>(), first);
    // Changed on purpose, to show that reuse puts the scale back to 1.
    first->Owner().scale = {3, 3};
    pool.ClearAll();
    EXPECT_EQ(pool.CountActivated(), 0);

    // Although the freed copy is available, it is a Tile and must not serve a request for Wide.
    EXPECT_NE(pool.New<Tile>("Wide"), first);
    EXPECT_EQ(pool.New<Tile>(&pool.Owner()), first);
    EXPECT_EQ(first->Owner().scale, engine::Vec2(1));
    // The request named the pool as parent, but a reused copy stays where it was; the parent
    // counts when a new copy is made.
    EXPECT_EQ(first->Owner().Parent(), &holder);
    EXPECT_EQ(pool.CountActivated(), 2);
}

}  // namespace
