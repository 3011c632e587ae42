#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class ScrollView;
}  // namespace engine

/// The leaderboard dialog: which board it shows, and its way back.
class LeaderboardView : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);

    /// It goes into queries as it is, so it holds no "&".
    const std::string& LeaderBoarID() const { return leaderboardID; }
    void BackToMainMenu();

private:
    void Start() override;

    std::string leaderboardID;
    engine::ScrollView* leaderboardScrollRect = nullptr;
    engine::Button* portrail_backBtn = nullptr;
};
