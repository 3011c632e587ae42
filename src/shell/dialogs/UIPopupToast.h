#pragma once

#include <string>

#include "engine/core/Event.h"
#include "foundation/core/Singleton.h"

namespace engine {
class UIElement;
}
class UIPopup;

/// Where every part of the game shows a message, a question or the loading cover. They stay out of the dialog
/// manager's list and of the back list.
class UIPopupToast : public Singleton_Template<UIPopupToast> {
public:
    /// What the player is told whenever a rewarded ad does not pay.
    static constexpr const char* NO_INTERNET = "No Internet Connection!";

    void ShowPopup(const std::string& content);
    void ShowConfirmPopup(const std::string& content, engine::Action yesCallBack, engine::Action noCallBack = {});
    /// With a `timeout` above 0 it hides itself after that much game time.
    void ShowLoadingPopup(float timeout = -1);
    void HideLoadingPopup();

private:
    UIPopup* ShownPopup();

    engine::Weak<engine::UIElement> popup;
    engine::Weak<engine::UIElement> loadingPopup;
};
