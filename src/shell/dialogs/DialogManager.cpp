/*
 * Turns a dialog's number into an element built in advance, and keeps the list of shown dialogs,
 * the back key's list and the native ad panel in step with it. `Init` must run first, because the
 * lookups read the table that it fills. Showing appends an entry, and hiding one dialog takes an
 * entry out and then reloads the ad panel if another is still visible. `LoadingPopupNative`
 * differs: in a run, its callback waits for a timed routine.
 */
#include "shell/dialogs/DialogManager.h"

#include "ads/AdsAdmobNative.h"
#include "ads/AdsManager.h"
#include "engine/scene/Fields.h"
#include "foundation/util/EnumName.h"
#include "run/Gameplay.h"
#include "shell/BackBtnManager.h"
#include "shell/ScreenLayer.h"
#include "shell/dialogs/UISecondChance.h"

using namespace engine;

namespace {

constexpr int DIALOG_COUNT = static_cast<int>(DialogIndex::COUNT);
/// `IsShowingDialog` passes over the entry at this position of the shown dialogs. At worst, that costs the ad panel a
/// reload.
constexpr size_t IGNORED_POSITION = 26;

bool CarriesAdPanel(DialogIndex index) {
    using enum DialogIndex;
    return index != Transform && index != TutorialBuyHat && index != TutorialFortune && index != TutorialUpgrade;
}

}  // namespace

void DialogManager::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Field("AdsCanvas", &DialogManager::AdsCanvas).Field("GameCanvas", &DialogManager::GameCanvas);
    type.Field("AdsAdmobNative", &DialogManager::nativePanel);
}

void DialogManager::Init(const Action& callback) {
    for (int number = 0; number < DIALOG_COUNT; ++number) {
        const std::string_view name = EnumName(static_cast<DialogIndex>(number));
        // Numbers without an enumerator, such as 4 and 15, build nothing. Their place in the table
        // stays null, and `FindDialog` returns that null.
        if (name.empty()) continue;
        dic.at(number) = &ScreenLayer::Build("Dialogs", name, Owner());
        dic.at(number)->Hide(true);
    }
    uIButtons = ScreenLayer::AllButtons();
    if (nativePanel) nativePanel->HideNativeAds();
    if (callback) callback();
}

void DialogManager::ShowDialog(DialogIndex dialogIndex, Action callback, bool isShowInstance) {
    UIElement* dialog = FindDialog(dialogIndex);
    if (dialogIndex == DialogIndex::Second_Chance) UISecondChance::watchAds() = false;
    dialog->Show(isShowInstance);
    dialogs.push_back(dialog);
    BackBtnManager::Instance()->AddLstBack(dialog);

    if (dialogIndex == DialogIndex::LoadingPopupNative) {
        if (nativePanel) nativePanel->HideNativeAds();
        // Without a `Gameplay` there is no timed break, and the callback runs at once at the end
        // of the method.
        if (Gameplay::Instance()) {
            AdsManager::Instance()->ShowNativeAds();
            StartRoutine(CRDelayCallbackLoading(BREAK_SECONDS, std::move(callback)));
            return;
        }
    } else if (nativePanel && CarriesAdPanel(dialogIndex) && Gameplay::Instance()) {
        // The new dialog is already in the list at this point, so this can be true with no other
        // dialog open.
        if (IsShowingDialog()) nativePanel->HideNativeAds();
        nativePanel->LoadAndShowNativeAds();
    }
    if (callback) callback();
}

Routine DialogManager::CRDelayCallbackLoading(float delayTime, Action callback) {
    co_await Seconds{delayTime};
    // Hiding by index, not by element, is what ends the full-screen ad that `ShowDialog` started.
    // The callback runs after that.
    HideDialog(DialogIndex::LoadingPopupNative, /*showInstantly=*/true, callback);
}

void DialogManager::HideDialog(UIElement* dialog, bool showInstantly, const Action& callback) {
    Close(dialog, showInstantly);
    RefreshPanelAfterHide();
    if (callback) callback();
}

void DialogManager::HideDialog(DialogIndex dialogIndex, bool showInstantly, const Action& callback) {
    Close(FindDialog(dialogIndex), showInstantly);
    AdsManager::Instance()->HideNativeAds();
    RefreshPanelAfterHide();
    if (callback) callback();
}

void DialogManager::Close(UIElement* dialog, bool showInstantly) {
    dialog->Hide(showInstantly);
    // One entry goes for each call, so a dialog that was shown twice remains listed once. A dialog
    // that is missing from the list is still hidden and taken off the back key's list.
    if (const auto entry = std::ranges::find(dialogs, dialog); entry != dialogs.end()) dialogs.erase(entry);
    BackBtnManager::Instance()->RemoveLstBack(dialog);
}

void DialogManager::RefreshPanelAfterHide() {
    if (!nativePanel) return;
    // The panel is hidden even when a dialog remains, so that it loads anew for that dialog.
    nativePanel->HideNativeAds();
    if (IsShowingDialog()) nativePanel->LoadAndShowNativeAds();
}

void DialogManager::HideAllDialog(Action callback) {
    if (dialogs.empty()) return;
    BindableEvent& lastBeginsToGo = dialogs.back()->onHideStart;
    // The handler's id is known only after `Add` returns. The lambda therefore shares a slot that
    // is filled afterwards, which lets the listener take itself off when it fires.
    const auto listener = std::make_shared<HandlerId>();
    *listener = lastBeginsToGo.Add([&lastBeginsToGo, listener, callback = std::move(callback)] {
        lastBeginsToGo.Remove(*listener);
        HandleHideAllDialog(callback);
    });
    // The list is emptied before the first `Hide`. A callback that shows a new dialog during the
    // loop then appends to the fresh list and does not disturb the one being walked.
    for (UIElement* dialog : std::exchange(dialogs, {})) {
        if (dialog->IsVisible()) BackBtnManager::Instance()->RemoveLstBack(dialog);
        dialog->Hide();
    }
}

void DialogManager::HandleHideAllDialog(const Action& callback) {
    if (callback) callback();
}

void DialogManager::ToggleAdsBanner() {
    ScreenLayer::MakeRoomForBanner(*AdsCanvas, *GameCanvas);
}

void DialogManager::ShowAdsNative() {
    if (nativePanel) nativePanel->LoadAndShowNativeAds();
}

UIElement* DialogManager::FindDialog(DialogIndex dialogIndex) const {
    const int number = static_cast<int>(dialogIndex);
    // `None` (-1) and `COUNT` (27) fall outside the table and give null instead of an exception
    // from `at`.
    return number >= 0 && number < DIALOG_COUNT ? dic.at(number) : nullptr;
}

bool DialogManager::IsVisible(DialogIndex dialogIndex) const {
    const UIElement* dialog = FindDialog(dialogIndex);
    return dialog && dialog->IsVisible();
}

bool DialogManager::IsShowingDialog() const {
    // A position is a place in the order of showing, not a dialog's number, so the skip has no
    // effect until 27 entries are listed.
    for (size_t position = 0; position < dialogs.size(); ++position) {
        if (position != IGNORED_POSITION && dialogs[position]->IsVisible()) return true;
    }
    return false;
}

DialogIndex DialogManager::IndexOf(std::string_view name) {
    // An empty name must end the loop at once, or it would match the first number without an
    // enumerator, 4, and return that instead of `None`.
    for (int number = 0; number < DIALOG_COUNT && !name.empty(); ++number) {
        if (const auto index = static_cast<DialogIndex>(number); EnumName(index) == name) return index;
    }
    return DialogIndex::None;
}
