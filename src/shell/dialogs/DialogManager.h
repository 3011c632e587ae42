#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/ui/UIElement.h"
#include "foundation/core/Singleton.h"
#include "shell/dialogs/DialogIndex.h"

namespace engine {
class Button;
}
class AdsAdmobNative;

/// Builds every dialog once, shows and hides them, and keeps the back key and the native ads in step.
class DialogManager : public Singleton<DialogManager> {
public:
    /// How long `LoadingPopupNative` stays, in seconds of game time.
    static constexpr float BREAK_SECONDS = 4;

    /// The buttons that were active when the dialogs had been built.
    std::vector<engine::Weak<engine::Button>> uIButtons;

    static void Describe(engine::TypeInfo& type);

    /// Builds the dialogs, all hidden, and calls `callback`.
    void Init(const engine::Action& callback = {});
    /// `callback` runs at once; for `LoadingPopupNative` only when the break is over and the dialog has gone.
    void ShowDialog(DialogIndex dialogIndex, engine::Action callback = {}, bool isShowInstance = false);
    /// `callback` runs at once.
    void HideDialog(engine::UIElement* dialog, bool showInstantly = false, const engine::Action& callback = {});
    /// The same, and it ends the full-screen native ad too.
    void HideDialog(DialogIndex dialogIndex, bool showInstantly = false, const engine::Action& callback = {});
    /// Hides all that are shown; `callback` runs when the last-shown one begins to go, and never when there is none.
    void HideAllDialog(engine::Action callback = {});
    static void HandleHideAllDialog(const engine::Action& callback);
    void ToggleAdsBanner();
    void ShowAdsNative();

    /// Null for a dialog that is not built.
    engine::UIElement* FindDialog(DialogIndex dialogIndex) const;
    /// The component of a built dialog, on its root or below.
    template <class T>
    T& Find(DialogIndex dialogIndex) const {
        const engine::Object& root = FindDialog(dialogIndex)->Owner();
        T* component = root.GetInChildren<T>(engine::Include::Inactive);
        return component ? *component : root.Require<T>();
    }
    bool IsVisible(DialogIndex dialogIndex) const;
    bool IsShowingDialog() const;
    /// The dialog of that name, or `None`.
    static DialogIndex IndexOf(std::string_view name);

private:
    void OnCreate() override { RecordInstance(); }
    engine::Routine CRDelayCallbackLoading(float delayTime, engine::Action callback);
    void Close(engine::UIElement* dialog, bool showInstantly);
    void RefreshPanelAfterHide();

    std::array<engine::UIElement*, static_cast<size_t>(DialogIndex::COUNT)> dic{};
    /// In the order of showing; one that was shown twice stands here twice.
    std::vector<engine::UIElement*> dialogs;
    engine::Object* AdsCanvas = nullptr;
    engine::Object* GameCanvas = nullptr;
    /// May be null.
    AdsAdmobNative* nativePanel = nullptr;
};
