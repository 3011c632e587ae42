#pragma once

/// What the screens that close a run share.
namespace RunEnding {

/// Adds the gold of the recorded run to the player's, and keeps its brains when they are the best so far.
void CreditResult();
/// Plays the chime of star 1, 2 or 3.
void PlayStarSound(int star);

}  // namespace RunEnding
