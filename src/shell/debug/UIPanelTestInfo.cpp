#include "shell/debug/UIPanelTestInfo.h"

#include "engine/ui/Text.h"
#include "foundation/statistics/LocalStatisticsTracker.h"
#include "foundation/util/NumberText.h"

using namespace engine;

void UIPanelTestInfo::OnCreate() {
    RecordInstance();
    Owner().MakePersistent();
    int child = 0;
    for (Text*& text : m_starTexts) text = &Owner().ChildAt(child++).Require<Text>();
    txtBonusTime = &Owner().ChildAt(child).Require<Text>();
    txtBonusTime->text = "Bonus Time Freq: xxx";
    Owner().SetActive(false);
}

void UIPanelTestInfo::ShowInfo() const {
    for (int star = 1; star <= std::ssize(m_starTexts); ++star) UpdateStarTime(star);
}

void UIPanelTestInfo::UpdateStarTime(int star) const {
    if (star < 1 || star > std::ssize(m_starTexts)) return;
    const SESSION_DATA& session = LocalStatisticsTracker::Instance()->sessionData;
    m_starTexts[star - 1]->text = fmt::format("{}*: {}", star, session.GetTimeDoneStar(star));
}

void UIPanelTestInfo::UpdateBonusTime(double time) const {
    txtBonusTime->text = "Bonus Time Freq: " + FormatN0Rounded(time);
}
