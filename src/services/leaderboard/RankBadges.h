#pragma once

namespace engine {
class Object;
class Text;
}  // namespace engine

/// The badges of one line of the leaderboard, each holding a text. At most one of them shows.
struct RankBadges {
    engine::Object* displayTop1 = nullptr;
    engine::Object* displayTop2 = nullptr;
    engine::Object* displayTop3 = nullptr;
    engine::Object* displayOther = nullptr;

    /// Throws when the line lacks one.
    static RankBadges Of(const engine::Object& line);

    /// Shows the badge of that rank, and answers its text.
    engine::Text& Show(int rank) const;
    void HideAll() const;
};
