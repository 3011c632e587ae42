/*
 * Runs one popup in two forms, a message with OK or a question with Yes and No, by switching the
 * buttons over. A question's callbacks are stored until `Answer` takes them, and each way of
 * closing goes through `HandleHide`, which leaves the hiding to `DialogManager`.
 */
#include "shell/dialogs/UIPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/dialogs/DialogManager.h"

using namespace engine;

namespace {

// Held in shared storage and not in a popup, so a listener can be added before a popup exists.
struct PopupHooks {
    Event<> onPressYes;
};

}  // namespace

Event<>& UIPopup::OnPressYesBtn() {
    return Shared<PopupHooks>().onPressYes;
}

// The buttons' sounds are the template's.
void UIPopup::OnCreate() {
    const Object& field = Owner().At("panel/ContentField");
    txtContent = &field.At<Text>("lblContent");
    btnOK = &field.At<Button>("btn_confirm");
    btnYes = &field.At<Button>("btn_yes");
    btnNo = &field.At<Button>("btn_no");
    btnOK->onClick.Add(this, &UIPopup::HandleHide);
    btnYes->onClick.Add(this, [this] { Answer(true); });
    btnNo->onClick.Add(this, [this] { Answer(false); });
    field.At<Button>("btn_cancel").onClick.Add(this, &UIPopup::HandleHide);
}

void UIPopup::SetContent(const std::string& content) {
    Show(content, /*isQuestion=*/false);
}

void UIPopup::SetConfirmContent(const std::string& content, Action yesCB, Action noCB) {
    Show(content, /*isQuestion=*/true);
    // A new question replaces both callbacks, so those of an earlier question that was closed
    // without an answer can no longer run.
    m_yesCB = std::move(yesCB);
    m_noCB = std::move(noCB);
}

void UIPopup::Show(const std::string& content, bool isQuestion) {
    txtContent->text = content;
    btnOK->Owner().SetActive(!isQuestion);
    btnYes->Owner().SetActive(isQuestion);
    btnNo->Owner().SetActive(isQuestion);
}

void UIPopup::Answer(bool yes) {
    // Closing comes first. If the answer ran before it, a popup opened by that answer would be
    // hidden at once.
    HandleHide();
    // Cleared before it runs, since an answer may ask the next question.
    const Action answer = yes ? m_yesCB : m_noCB;
    m_yesCB = m_noCB = nullptr;
    if (answer) answer();
}

void UIPopup::HandleHide() {
    DialogManager::Instance()->HideDialog(&Owner().Require<UIElement>(), true);
}
