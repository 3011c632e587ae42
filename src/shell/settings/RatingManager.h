#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Settings.h"
#include "foundation/core/Singleton.h"
#include "platform/Browser.h"

/// Opens the game's page in the store.
class RatingManager : public Singleton_Template<RatingManager> {
public:
    /// The game's id in another platform's store; the link to this one does not need it.
    static std::string iosAppId() { return engine::Settings::Text("iosAppId"); }

    /// The page is always this game's, whatever the id. `rateCB` runs at once: nothing tells whether the player rated.
    void showRating(std::string_view /*gameId*/, const engine::Action& rateCB) const {
        platform::OpenStorePage();
        if (rateCB) rateCB();
    }
};
