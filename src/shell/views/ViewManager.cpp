/*
 * Builds the views once, then moves between them by hiding the current one and showing the next
 * from its onHidden event. SwitchView starts a change, ShowNewView completes it, and
 * HideViewPushBackKey goes back instead. Both paths share currentView and the back key's lock and
 * list. Each wait replaces the event's earlier run-time listeners, so a view carries one pending
 * follow-up at most.
 */
#include "shell/views/ViewManager.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "foundation/util/EnumName.h"
#include "missions/fortune/FortuneStartDialog.h"
#include "shell/BackBtnManager.h"
#include "shell/ScreenLayer.h"
#include "shell/views/MainMenuView.h"

using namespace engine;

namespace {

/// Makes `listener` the only one that was added at run time.
void Await(BindableEvent& event, Action listener) {
    event.RemoveAllListeners();
    event.Add(std::move(listener));
}

}  // namespace

void ViewManager::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Field("AdsCanvas", &ViewManager::AdsCanvas).Field("GameCanvas", &ViewManager::GameCanvas);
}

void ViewManager::Init(const Action& callback) {
    for (const ViewIndex index : ViewConfig::viewIndices) {
        UIElement& view = ScreenLayer::Build("Views", EnumName(index), Owner());
        // Lookups go by name, so a view whose name does not lead back to its own index stops the
        // start-up.
        if (IndexOf(view.Name()) != index) throw Error("the view {} is called \"{}\"", EnumName(index), view.Name());
        dic[index] = &view;
        view.Hide();
    }
    uIButtons = ScreenLayer::AllButtons();
    // With no current view, the switch below has nothing to hide and cannot be refused as a
    // repeat.
    currentView = nullptr;
    SwitchView(ViewIndex::EmptyView, true);
    if (callback) callback();
}

void ViewManager::SwitchView(ViewIndex viewIndex, bool showInstantly, Action callback) {
    const UIElement* view = FindView(viewIndex);
    // A view that is not built, such as Loading, is dropped here as well, and its callback never
    // runs.
    if (!view || view == currentView) return;
    if (currentView && !showInstantly) {
        BackBtnManager::Instance()->canBackBtn = false;
        currentView->Hide();
        // currentView stays the old view until this fires, so a second request lands on the same
        // event and replaces the first.
        Await(currentView->onHidden, [=, this] { ShowNewView(viewIndex, false, callback); });
        return;
    }
    if (currentView) {
        currentView->onHidden.RemoveAllListeners();  // or an earlier animated switch would be carried out again
        currentView->Hide(true);
    }
    ShowNewView(viewIndex, showInstantly, std::move(callback));
}

void ViewManager::ShowNewView(ViewIndex viewIndex, bool showInstantly, Action callback) {
    BackBtnManager::Instance()->canBackBtn = false;
    // The result is used unchecked, so callers must pass a view that is built.
    currentView = FindView(viewIndex);
    currentView->Show(showInstantly);
    if (viewIndex == ViewIndex::MainMenu) {
        const auto& menu = Find<MainMenuView>(viewIndex);
        menu.fortuneStart->ResetSpinTimes();
        menu.OnShow.Invoke();
    }
    // The view is captured by value, because currentView may have moved on by the time the event
    // fires. The back key is unlocked only now, once the view is in the back list.
    Await(currentView->onShown, [view = currentView, callback = std::move(callback)] {
        BackBtnManager::Instance()->AddLstBack(view);
        BackBtnManager::Instance()->canBackBtn = true;
        if (callback) callback();
    });
}

void ViewManager::HideViewPushBackKey(ViewIndex viewIndex, Action callback) {
    UIElement* view = FindView(viewIndex);
    if (view == currentView) {
        currentView = BackBtnManager::Instance()->GetLastView(view);
        if (currentView) {
            currentView->Show();
            // Drops the listener left from the view's last switch; otherwise returning to the
            // in-game view would run its old callback, PlayGame, again.
            currentView->onShown.RemoveAllListeners();
        }
    }
    view->Hide();
    Await(view->onHidden, [view, callback = std::move(callback)] {
        BackBtnManager::Instance()->RemoveLstBack(view);
        BackBtnManager::Instance()->canBackBtn = true;
        if (callback) callback();
    });
}

void ViewManager::ToggleAdsBanner() {
    ScreenLayer::MakeRoomForBanner(*AdsCanvas, *GameCanvas);
}

UIElement* ViewManager::FindView(ViewIndex viewIndex) const {
    const auto found = dic.find(viewIndex);
    return found == dic.end() ? nullptr : found->second;
}

bool ViewManager::IsVisible(ViewIndex viewIndex) const {
    const UIElement* view = FindView(viewIndex);
    return view && view->IsVisible();
}

Button* ViewManager::FindButton(std::string_view objectName) const {
    for (Button* button : uIButtons) {
        // The list holds weak references, so a button that has since been destroyed has to be
        // skipped.
        if (button && button->Owner().name == objectName) return button;
    }
    return nullptr;
}

ViewIndex ViewManager::IndexOf(std::string_view name) {
    const auto* found = std::ranges::find(ViewConfig::viewIndices, name, EnumName<ViewIndex>);
    // Compares the name of each built index with the given one. "MainMenu" is found, while
    // "Loading" gives None although the enum has it.
    return found == ViewConfig::viewIndices.end() ? ViewIndex::None : *found;
}
