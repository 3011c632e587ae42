/*
 * Finds its four texts by the order of its children and writes the run's star times and the bonus
 * time into them. The panel makes itself persistent and then switches itself off, and the update
 * methods fill the texts without switching it on.
 */
#include "shell/debug/UIPanelTestInfo.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "foundation/statistics/LocalStatisticsTracker.h"
#include "foundation/util/NumberText.h"

using namespace engine;

void UIPanelTestInfo::OnCreate() {
    RecordInstance();
    Owner().MakePersistent();
    int child = 0;
    // The list must keep the order of the children, since the counter alone pairs them.
    for (Text** text : {&txtOneStar, &txtTwoStar, &txtThreeStar, &txtBonusTime}) {
        *text = &Owner().ChildAt(child++).Require<Text>();
    }
    txtBonusTime->text = "Bonus Time Freq: xxx";
    Owner().SetActive(false);
}

void UIPanelTestInfo::ShowInfo() const {
    for (const int star : {1, 2, 3}) UpdateStarTime(star);
}

void UIPanelTestInfo::UpdateStarTime(int star) const {
    const std::array texts{txtOneStar, txtTwoStar, txtThreeStar};
    // Star 1 is at index 0 and star 3 at index 2, so other values must be turned away before the
    // lookup.
    if (star < 1 || star > std::ssize(texts)) return;
    const SESSION_DATA& session = LocalStatisticsTracker::Instance()->sessionData;
    texts[star - 1]->text = fmt::format("{}*: {}", star, session.GetTimeDoneStar(star));
}

void UIPanelTestInfo::UpdateBonusTime(double time) const {
    txtBonusTime->text = "Bonus Time Freq: " + FormatN0Rounded(time);
}
