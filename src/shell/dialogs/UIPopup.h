#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

/// The shared popup: a message with OK, or a question with Yes and No. Show it through `UIPopupToast`.
class UIPopup : public engine::Component {
public:
    /// A hook for the shop tutorial; the popup itself never fires it.
    static engine::Event<>& OnPressYesBtn();

    void SetContent(const std::string& content);
    /// The answer runs after the popup has closed. Closing it in another way runs neither.
    void SetConfirmContent(const std::string& content, engine::Action yesCB, engine::Action noCB);
    void HandleHide();

private:
    void OnCreate() override;
    void Show(const std::string& content, bool isQuestion);
    void Answer(bool yes);

    engine::Text* txtContent = nullptr;
    engine::Button* btnOK = nullptr;
    engine::Button* btnYes = nullptr;
    engine::Button* btnNo = nullptr;
    engine::Action m_yesCB;
    engine::Action m_noCB;
};
