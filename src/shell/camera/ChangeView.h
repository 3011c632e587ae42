#pragma once

#include <vector>

#include "shell/camera/ResolutionManager.h"

namespace engine {
class CanvasGroup;
}

class ShopView;

/// Switches between the portrait and the landscape copy of a panel.
class ChangeView : public ResolutionManager {
public:
    static void Describe(engine::TypeInfo& type);

    /// Shows the copy of the present orientation and hides the other.
    void Open();
    void HandlePortrail(bool isHandle) { Present(*portrailCanvasGroup, isHandle); }
    void HandleLandscape(bool isHandle) { Present(*landscapeCanvasGroup, isHandle); }

private:
    void OnSetUp() override;
    void OnUpdate() override;
    void OnHandle() override { OnUpdate(); }
    void Present(engine::CanvasGroup& copy, bool isShown) const;

    engine::CanvasGroup* portrailCanvasGroup = nullptr;
    engine::CanvasGroup* landscapeCanvasGroup = nullptr;
    /// The hidden copy is switched off as well.
    bool alwaysHide = false;
    /// Each is told of a change.
    std::vector<ShopView*> shopViews;
};
