/*
 * Registers the dialog's fields by name and connects its back button, which plays a sound, scrolls
 * the list to 0 and hides the dialog.
 */
#include "services/leaderboard/LeaderboardView.h"

#include "engine/audio/UiSound.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "shell/dialogs/DialogManager.h"

using namespace engine;

void LeaderboardView::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Field("leaderboardID", &LeaderboardView::leaderboardID);
    type.Field("leaderboardScrollRect", &LeaderboardView::leaderboardScrollRect);
    type.Field("portrail_backBtn", &LeaderboardView::portrail_backBtn);
}

void LeaderboardView::Start() {
    // The pointer starts as null, so the field has to be filled before Start runs.
    portrail_backBtn->onClick.Add(this, &LeaderboardView::BackToMainMenu);
}

void LeaderboardView::BackToMainMenu() {
    UiSound::Play("sfxClose");
    leaderboardScrollRect->ScrollTo(0);
    DialogManager::Instance()->HideDialog(DialogIndex::Leaderboard, /*showInstantly=*/true);
}
