/*
 * Looks for a visible later sibling of the enclosing dialog, lowers an alpha while there is one,
 * and multiplies it into what is drawn. Without an enclosing dialog nothing counts as covering,
 * and the panel keeps its own alpha.
 */
#include "shell/dialogs/GiveWay.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIElement.h"

using namespace engine;

namespace {

constexpr float FADE_SECONDS = 0.12F;

}  // namespace

void GiveWay::Start() {
    m_dialog = Owner().GetInParent<UIElement>();
}

void GiveWay::Update() {
    // A full fade takes 0.12 seconds, so a frame of 0.03 takes off 0.25. Once uncovered, the alpha
    // jumps back to 1 without a fade.
    m_alpha = IsCovered() ? std::max(m_alpha - Time::RealDelta() / FADE_SECONDS, 0.0F) : 1;
}

bool GiveWay::IsCovered() const {
    // A dialog that is hidden but not yet settled still counts, so it stays faded on its way out.
    if (!m_dialog || (!m_dialog->IsVisible() && m_dialog->IsSettled())) return false;
    const Object& own = m_dialog->Owner();
    const Object* layer = own.Parent();
    for (int index = own.SiblingIndex() + 1; layer && index < layer->ChildCount(); ++index) {
        const auto* later = layer->ChildAt(index).Get<UIElement>();
        if (later && later->IsVisible()) return true;
    }
    return false;
}

void GiveWay::Modify(Presentation& presentation) const {
    if (IsCovered()) presentation.alpha *= m_alpha;
}
