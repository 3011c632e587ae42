/*
 * Moves the recorded result of a run into the player's saved data and plays the chimes for the
 * stars.
 */
#include "shell/dialogs/RunEnding.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "foundation/player/LocalPlayerProfile.h"
#include "foundation/util/NumberText.h"
#include "run/DataInGame.h"
#include "shell/audio/SimpleSoundManager.h"

// Each call adds the gold again, so a caller must make sure that it runs once for a run.
void RunEnding::CreditResult() {
    LocalPlayerProfile& profile = *LocalPlayerProfile::Instance();
    UserData& player = profile.gameData();
    const GameReultData& result = profile.gameResultData();
    // With a best of 500, a run of 420 leaves 500 and a run of 610 makes it 610.
    player.SetLastHighestBrain(std::max(player.LastHighestBrain(), result.BrainCollected));
    LoggerUtils::LogErrorFormat("Score: {0} gold {1} High score: {2}", result.BrainCollected, result.GoldCollected,
                                player.LastHighestBrain());
    player.SetGold(player.gold() + result.GoldCollected);
    profile.SaveCommonData(false);
    // The menu may have been entered already, with the old best.
    DataInGame::Instance()->txtHighScore->text = FormatN0(player.LastHighestBrain());
}

void RunEnding::PlayStarSound(int star) {
    using enum GameDefine::SOUND_EVENT;
    // Stars count from 1 and the array from 0, so star 3 plays `Sound_Star2`. A star outside 1 to
    // 3 makes `at` throw.
    constexpr std::array CHIMES{Sound_Star, Sound_Star1, Sound_Star2};
    SimpleSoundManager::Instance()->PlayMusic(CHIMES.at(star - 1), true, false);
}
