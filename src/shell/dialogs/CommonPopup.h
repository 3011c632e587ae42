/*
 * Declares a popup with one or two buttons, whose texts and buttons are bound through `Describe`
 * and must be set before it is shown.
 */
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

/// The older menu's popup. It destroys itself when it has been answered.
class CommonPopup : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);

    void ShowOkPopup(const std::string& header, const std::string& msg, engine::Action okCB = {});
    void ShowOkCancelPopup(const std::string& header, const std::string& msg, engine::Action okCB = {},
                           engine::Action cancelCB = {});

private:
    // Turns the button on and makes its click run `answer`, then destroy the popup. An empty
    // `answer` just closes it.
    void Offer(engine::Button& button, engine::Action answer);

    engine::Text* m_headerText = nullptr;
    engine::Text* m_msgText = nullptr;
    engine::Button* m_okButton = nullptr;
    engine::Button* m_cancelButton = nullptr;
};
