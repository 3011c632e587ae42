#pragma once

#include "Recipe.h"
#include "Samples.h"

// The two sources that sox has no effect for: a pitch that rises and falls, and a mouth that moves.
namespace sound_bake {

/// The glide, stretched over that many seconds.
Samples Synthesize(const Glide& glide, double seconds);

/// A buzz and a breath sent through the resonances of a mouth. Throws on a speech sound that it does not know.
Samples Synthesize(const Voice& voice, double seconds);

}  // namespace sound_bake
