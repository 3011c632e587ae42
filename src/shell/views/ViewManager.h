#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/ui/UIElement.h"
#include "foundation/core/Singleton.h"
#include "shell/views/ViewIndex.h"

namespace engine {
class Button;
}

/// Builds the full-screen views once, shows one of them at a time, and keeps the back key in step.
class ViewManager : public Singleton<ViewManager> {
public:
    /// The buttons that were active when the views had been built.
    std::vector<engine::Weak<engine::Button>> uIButtons;

    static void Describe(engine::TypeInfo& type);

    /// Builds the views, shows the empty one and calls `callback`.
    void Init(const engine::Action& callback = {});
    /// Hides the current view, then shows this one; `callback` runs when it has appeared. For the view that is current
    /// it does nothing, and never calls back. A later request replaces one that still waits for the old view to go.
    void SwitchView(ViewIndex viewIndex, bool showInstantly = false, engine::Action callback = {});
    /// The second half of a switch: it hides nothing.
    void ShowNewView(ViewIndex viewIndex, bool showInstantly = false, engine::Action callback = {});
    /// Hides a view for the back key, and brings back the one below it in the back list. That one is only shown: the
    /// main menu's hooks, which a switch runs, do not run.
    void HideViewPushBackKey(ViewIndex viewIndex, engine::Action callback = {});
    void ToggleAdsBanner();

    /// Null for a view that is not built.
    engine::UIElement* FindView(ViewIndex viewIndex) const;
    /// The component of a built view.
    template <class T>
    T& Find(ViewIndex viewIndex) const {
        return FindView(viewIndex)->Owner().Require<T>();
    }
    bool IsVisible(ViewIndex viewIndex) const;
    /// The current view is on its way out, and the next has not begun to appear.
    bool IsSwitching() const { return currentView && !currentView->IsVisible(); }
    /// The view that last began to appear.
    engine::UIElement* CurrentView() const { return currentView; }
    /// The first of `uIButtons` on an object of that name, or null.
    engine::Button* FindButton(std::string_view objectName) const;
    /// The built view of that name, or `None`.
    static ViewIndex IndexOf(std::string_view name);

private:
    void OnCreate() override { RecordInstance(); }

    engine::UIElement* currentView = nullptr;
    std::map<ViewIndex, engine::UIElement*> dic;
    engine::Object* AdsCanvas = nullptr;
    engine::Object* GameCanvas = nullptr;
};
