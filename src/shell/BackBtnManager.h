#pragma once

#include <vector>

#include "engine/ui/UIElement.h"
#include "foundation/core/Singleton.h"

/// Answers the back key and the return of the focus. It keeps the back list: the views and dialogs on the screen, with
/// the topmost last.
class BackBtnManager : public Singleton<BackBtnManager> {
public:
    /// While set, the back key does not pause the run.
    bool isEndGame = false;
    /// A flow that must not be interrupted clears it, and sets it again at its end.
    bool canBackBtn = true;
    /// The upgrade list's information panel, which the back key closes before the shop.
    engine::Weak<engine::UIElement> shopPanelInfo;

    /// Does nothing when one of that name is listed. A view goes below the dialogs that are open.
    void AddLstBack(engine::UIElement* ui);
    void RemoveLstBack(const engine::UIElement* ui);
    /// The topmost view other than `ui`, or null.
    engine::UIElement* GetLastView(const engine::UIElement* ui) const;
    const std::vector<engine::UIElement*>& LstBack() const { return lstBack; }
    /// What a press does with that entry on top.
    void HideCurUI(int indexInLst);

private:
    void OnCreate() override { RecordInstance(); }
    void OnAppFocus(bool focused) override { isFocus = isFocus || focused; }
    void Update() override;
    /// False when the press leaves nothing more to do in this frame.
    bool HandleBackKey();
    static void HandleFocus();

    // The steps of a press. Those that answer a bool say whether they applied.
    static void ShowPopUpQuit();
    static bool IsUninterruptible();
    bool HandlePanelInfo();
    bool HandleInGame() const;
    bool HandleUIChest();
    static bool HandleUIReward();
    void HideView(int indexInLst);
    void HideDialog(int indexInLst);

    std::vector<engine::UIElement*> lstBack;
    /// The last press closed `shopPanelInfo`.
    bool backPanelInfo = false;
    bool isFocus = false;
};
