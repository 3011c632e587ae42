#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "foundation/core/Singleton.h"
#include "platform/Browser.h"

/// Opens the game's page in the store.
class RatingManager : public Singleton_Template<RatingManager> {
public:
    /// The page is always this game's, whatever the id. `rateCB` runs at once: nothing tells whether the player rated.
    void showRating(std::string_view /*gameId*/, const engine::Action& rateCB) const {
        platform::OpenStorePage();
        if (rateCB) rateCB();
    }
};
