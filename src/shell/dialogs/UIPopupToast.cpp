/*
 * Looks up the shared popup and the loading popup by name, remembers them, and shows them
 * directly. These calls bypass `DialogManager::ShowDialog`, so they add nothing to its list of
 * shown dialogs or to the back key's list.
 */
#include "shell/dialogs/UIPopupToast.h"

#include "engine/ui/UIElement.h"
#include "shell/dialogs/UIPopup.h"

using namespace engine;

namespace {

/// Null before the dialogs are built, and in a scene that was opened without them.
UIElement* Remembered(Weak<UIElement>& element, std::string_view name) {
    // The weak reference becomes empty when the element is destroyed, and the next call then
    // searches again.
    if (!element) element = UIElement::Find(name);
    return element;
}

}  // namespace

void UIPopupToast::ShowPopup(const std::string& content) {
    if (UIPopup* shown = ShownPopup()) shown->SetContent(content);
}

void UIPopupToast::ShowConfirmPopup(const std::string& content, Action yesCallBack, Action noCallBack) {
    // Without a popup the question is dropped, and neither callback runs.
    if (UIPopup* shown = ShownPopup()) shown->SetConfirmContent(content, std::move(yesCallBack), std::move(noCallBack));
}

UIPopup* UIPopupToast::ShownPopup() {
    if (!Remembered(popup, "PopUp")) return nullptr;
    popup->Show();
    return &popup->Owner().Require<UIPopup>();
}

void UIPopupToast::ShowLoadingPopup(float timeout) {
    if (Remembered(loadingPopup, "LoadingPopup")) loadingPopup->Show();
    // A timeout of 0 or less sets no timer, so the popup stays until `HideLoadingPopup` is called.
    if (timeout > 0) Tween::Delay(this, timeout, [this] { HideLoadingPopup(); });
}

void UIPopupToast::HideLoadingPopup() {
    if (Remembered(loadingPopup, "LoadingPopup")) loadingPopup->Hide();
}
