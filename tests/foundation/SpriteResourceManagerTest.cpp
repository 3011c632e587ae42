/*
 * Checks that sprite lookups remember their answers by the exact name asked for. The first answer
 * is repeated even if it was null or lacks pictures added later, and a scene change does not clear
 * it. Asking for "play-screen" without the slash is another name, so it searches anew and finds
 * both pictures.
 */
#include "foundation/sprites/SpriteResourceManager.h"

#include "FoundationTest.h"
#include "engine/core/Shared.h"
#include "engine/render/Atlas.h"

namespace {

using SpriteResourceManagerTest = FoundationTest;

TEST_F(SpriteResourceManagerTest, KeepsEveryAnswerUnderTheNameAsGiven) {
    auto& pictures = engine::Shared<engine::Atlas>().pictures;
    const engine::Picture* three = &pictures["sprites/play-screen/dice/3"];
    EXPECT_EQ(SpriteResourceManager::GetDiceSprite(3), three);
    EXPECT_EQ(SpriteResourceManager::GetDiceSprite(4), nullptr);
    EXPECT_EQ(SpriteResourceManager::GetSprites("play-screen/"), std::vector{three});

    const engine::Picture* four = &pictures["sprites/play-screen/dice/4"];
    ChangeScene();
    EXPECT_EQ(SpriteResourceManager::GetDiceSprite(4), nullptr);
    EXPECT_EQ(SpriteResourceManager::GetSprites("play-screen/"), std::vector{three});
    EXPECT_EQ(SpriteResourceManager::GetSprites("play-screen"), (std::vector{three, four}));
}

}  // namespace
