/*
 * Fills one row of the leaderboard from a slot and finds the player's Facebook picture for it.
 * CollectViews has to find the widgets before UpdateViews can write to them. UpdateViews puts in
 * the default picture, reads the profile, and then swaps in the real picture, either at once from
 * the cache that the rows share or later when the request answers.
 */
#include "services/leaderboard/LeaderBoardItemViewHolder.h"

#include <nlohmann/json.hpp>

#include "engine/core/Encoding.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/util/NumberText.h"
#include "services/FBManager.h"
#include "services/JsonText.h"

using namespace engine;

namespace {

// The ellipsis counts as one of these.
constexpr int MAX_CHARACTERS = 18;
/// A longer text is no player's profile, and reading it whenever its row scrolls in would stall the list.
constexpr size_t MAX_PROFILE_BYTES = 1024;

}  // namespace

LeaderBoardItemViewHolder::UserProfile LeaderBoardItemViewHolder::UserProfile::Parse(const std::string& json) {
    if (json.size() > MAX_PROFILE_BYTES) return {};
    return {MemberText(ParseForeignJson(json), "fbID").value_or("")};
}

void LeaderBoardItemViewHolder::CollectViews() {
    playerName = &Owner().At<Text>("lblName");
    playerScore = &Owner().At<Text>("panel_brain/label");
    avatar = &Owner().At<Image>("RawImage");
    m_badges = RankBadges::Of(Owner());
}

void LeaderBoardItemViewHolder::UpdateViews(const LeaderBoardSlot& model) {
    playerName->text = ForDisplay(model.playerName);
    const std::optional<int> score = ParseInt(model.playerScore);
    // A score that does not read as an int is shown as text, cut like a name.
    playerScore->text = score ? FormatN0(*score) : ForDisplay(model.playerScore);
    playerRank = &m_badges.Show(model.playerRank);
    playerRank->text = std::to_string(model.playerRank);
    // The default goes in first, so a reused row does not keep the last player's picture while the
    // new one is on its way.
    avatar->picture = model.defaultAvatar;
    // This has to be set before the picture is asked for, since the answer is checked against it.
    m_profile = UserProfile::Parse(model.playerProfile);
    if (!m_profile.fbID.empty()) UpdateFBAvatar(m_profile.fbID);
}

void LeaderBoardItemViewHolder::UpdateFBAvatar(const std::string& fbID) {
    if (const auto cached = fbAvatar().find(fbID); cached != fbAvatar().end()) {
        avatar->picture = cached->second.get();
        return;
    }
    FBManager::Instance()->GetFBProfiePicWithID(fbID, [row = Weak(this), fbID](platform::SharedPicture picture) {
        Log::Info("CALL FB GEt Profile pic!!");
        // The first to come stays, because another row may be showing it.
        const auto kept = fbAvatar().try_emplace(fbID, std::move(picture)).first;
        // By now the row may be gone or show another player. The picture then only stays in the
        // cache.
        if (row && row->m_profile.fbID == fbID) row->avatar->picture = kept->second.get();
    });
}

NameMap<platform::SharedPicture>& LeaderBoardItemViewHolder::fbAvatar() {
    struct Avatars : NameMap<platform::SharedPicture> {};
    return Shared<Avatars>();
}

std::string LeaderBoardItemViewHolder::ForDisplay(std::string_view text) {
    std::string shown;
    for (int count = 1; !text.empty(); ++count) {
        const char32_t character = TakeCodePoint(text);
        // A text of 18 characters is shown whole. One of 19 stops here with 17 taken, and the
        // ellipsis makes the 18th.
        if (count == MAX_CHARACTERS && !text.empty()) return shown + "…";
        // Line breaks and the other control characters become blanks, which keeps the text on one
        // line.
        const bool isControl = character < U' ' || (character >= U'\x7f' && character < U'\xa0');
        shown += ToUtf8(isControl ? U' ' : character);
    }
    return shown;
}
