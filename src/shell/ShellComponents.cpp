/*
 * Hands the types of the start-up, view, dialog, audio, settings and title components to the
 * registry in one call. The types are template arguments, which is why the header of each is
 * included here. The function keeps no state of its own and only forwards to the registry it is
 * given.
 */
#include "shell/ShellComponents.h"

#include "engine/scene/Registry.h"
#include "shell/BackBtnManager.h"
#include "shell/audio/MusicManager.h"
#include "shell/audio/SFXManager.h"
#include "shell/audio/SFXUIManager.h"
#include "shell/audio/SoundSingle.h"
#include "shell/boot/CameraControl.h"
#include "shell/boot/LoaderManager.h"
#include "shell/boot/UILoading.h"
#include "shell/dialogs/CommonPopup.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/FadeWinDialog.h"
#include "shell/dialogs/GiveWay.h"
#include "shell/dialogs/HelpDialog.h"
#include "shell/dialogs/IGMDialog.h"
#include "shell/dialogs/NotiFyQuestComplete.h"
#include "shell/dialogs/OneMoreChange.h"
#include "shell/dialogs/UIPopup.h"
#include "shell/dialogs/UIResult.h"
#include "shell/dialogs/UISecondChance.h"
#include "shell/settings/RateDialog.h"
#include "shell/settings/UIBtnVolumn.h"
#include "shell/settings/UISetting.h"
#include "shell/settings/UIToogleController.h"
#include "shell/title/InitScreen.h"
#include "shell/title/LoadingLayer.h"
#include "shell/title/Main.h"
#include "shell/views/IngameView.h"
#include "shell/views/MainMenuView.h"
#include "shell/views/ViewManager.h"

// The lines follow the folders of the headers, except that BackBtnManager stands with the views
// and the dialogs take two lines. A new component needs its include above and its type in one of
// these lists.
void AddShellComponents(engine::Registry& registry) {
    registry.Add<CameraControl, LoaderManager, UILoading>();
    registry.Add<BackBtnManager, ViewManager, MainMenuView, IngameView>();
    registry.Add<DialogManager, FadeWinDialog, GiveWay, HelpDialog, IGMDialog, UIPopup, UIResult, UISecondChance>();
    registry.Add<CommonPopup, NotiFyQuestComplete, OneMoreChange>();
    registry.Add<MusicManager, SFXManager, SFXUIManager, SoundSingle>();
    registry.Add<RateDialog, UIBtnVolumn, UISetting, UIToogleController>();
    registry.Add<InitScreen, LoadingLayer, Main>();
}
