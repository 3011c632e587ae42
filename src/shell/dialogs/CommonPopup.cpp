/*
 * Fills in a header, a message and one or two buttons, and makes a click on either button end the
 * popup. The two-button form runs the one-button form first, which turns the cancel button off,
 * and then brings that button back through `Offer`.
 */
#include "shell/dialogs/CommonPopup.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace engine;

void CommonPopup::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Field("m_headerText", &CommonPopup::m_headerText).Field("m_msgText", &CommonPopup::m_msgText);
    type.Field("m_okButton", &CommonPopup::m_okButton).Field("m_cancelButton", &CommonPopup::m_cancelButton);
}

void CommonPopup::ShowOkPopup(const std::string& header, const std::string& msg, Action okCB) {
    m_headerText->text = header;
    // With an empty header the parent object is switched off as well, not just the text.
    m_headerText->Owner().Parent()->SetActive(!header.empty());
    m_msgText->text = msg;
    m_cancelButton->Owner().SetActive(false);
    Offer(*m_okButton, std::move(okCB));
}

void CommonPopup::ShowOkCancelPopup(const std::string& header, const std::string& msg, Action okCB, Action cancelCB) {
    ShowOkPopup(header, msg, std::move(okCB));
    Offer(*m_cancelButton, std::move(cancelCB));
}

void CommonPopup::Offer(Button& button, Action answer) {
    button.Owner().SetActive(true);
    // Without this, showing the popup again would stack a second listener, and one click would run
    // both answers.
    button.onClick.RemoveAllListeners();
    button.onClick.Add(this, [this, answer = std::move(answer)] {
        // The answer runs before the popup is destroyed.
        if (answer) answer();
        Owner().Destroy();
    });
}
